#include "platform/render/cpu_canvas.h"

#include "platform/render/blit.h"

#include <algorithm>

namespace quillmoor {

namespace {

void add_area(std::vector<rect>& areas, rect added) {
    // Areas are kept apart, so that no pixel is drawn twice.
    while (true) {
        const auto met = std::ranges::find_if(areas, [&](const rect& area) { return area.meets(added); });
        if (met == areas.end()) {
            break;
        }
        added = added.joined(*met);
        areas.erase(met);
    }
    areas.push_back(added);
}

/// Pairs off the steps that both frames have, in order; what is left over on either side has changed.
std::vector<rect> changed_areas(const draw_list& before, const draw_list& after) {
    std::vector<rect> areas;
    auto unpaired = before.begin();
    const auto give_up_until = [&](draw_list::const_iterator end) {
        for (; unpaired != end; ++unpaired) {
            add_area(areas, unpaired->bounds);
        }
    };
    for (const draw_step& step : after) {
        if (const auto twin = std::find(unpaired, before.end(), step); twin == before.end()) {
            add_area(areas, step.bounds);
        } else {
            give_up_until(twin);
            ++unpaired;
        }
    }
    give_up_until(before.end());
    return areas;
}

} // namespace

std::vector<rect> cpu_canvas::draw(draw_list next) {
    std::vector<rect> areas = blank ? std::vector{target.area()} : changed_areas(shown, next);
    blank = false;
    shown = std::move(next);
    for (const rect& area : areas) {
        redraw(area);
    }
    return areas;
}

void cpu_canvas::redraw(const rect& area) {
    const auto cover = std::find_if(shown.rbegin(), shown.rend(), [&](const draw_step& step) {
        return step.bounds.contains(area) && step.is_opaque();
    });
    if (cover == shown.rend()) {
        blit(target, {.colour = solid_black, .bounds = area}, area);
    }
    for (auto step = cover == shown.rend() ? shown.begin() : std::prev(cover.base()); step != shown.end(); ++step) {
        blit(target, *step, area);
    }
}

} // namespace quillmoor
