/*
 * Compares each new list of steps with the one drawn last and redraws only the rectangles where
 * the two differ. Each rectangle is cut into bands of rows that know the lowest step still showing
 * in them, and a band is drawn from that step upwards. `draw` must replace `shown` before it asks
 * for bands, since `bands_of` and `redraw` read the new steps from there. A large redraw is cut
 * further into slices for the worker pool, whose threads share `shown` for reading while each
 * writes rows of its own.
 */
#include "platform/render/cpu_canvas.h"

#include "platform/render/blit.h"
#include "platform/render/worker_pool.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <utility>

namespace quillmoor {

namespace {

/// From and to, across the target.
using columns = std::pair<double, double>;

void add_area(std::vector<rect>& areas, rect added) {
    // Areas are kept apart, so that no pixel is drawn twice.
    while (true) {
        // A joined area may reach others that it missed before, so the search starts over after
        // each join. With 0..10 and 20..30 held, adding 5..25 leaves the single area 0..30.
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
        // With A B C before and A C D after, A pairs, C is found beyond B and so gives B up, and D
        // is found nowhere: the areas of B and D are redrawn. Sources compare by address, so an
        // image must not change once a step has shown it.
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

// Below this many pixels a redraw is quicker on one thread than the others take to wake.
constexpr double shared_from = 64'000;
constexpr double rows_a_slice = 24;

/// Whether the parts, together, leave no gap between from and to.
bool reaches_across(std::vector<columns>& parts, double from, double to) {
    // Sorted by left edge, one pass is enough. For 0..100, the parts 0..40 and 30..100 move `from`
    // to 40 and then to 100; had the second begun at 50, the gap would end the search.
    std::ranges::sort(parts);
    for (const auto& [left, right] : parts) {
        if (left > from) {
            return false;
        }
        from = std::max(from, right);
        if (from >= to) {
            return true;
        }
    }
    return false;
}

} // namespace

cpu_canvas::cpu_canvas(int width, int height)
    : own(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)), target{own.data(), width, height,
                                                                                      width} {}

std::vector<rect> cpu_canvas::draw(draw_list next) {
    // The first frame has nothing to be compared with, and places without a step would never get
    // their black, so it covers the whole target.
    std::vector<rect> areas = blank ? std::vector{target.area()} : changed_areas(shown, next);
    blank = false;
    shown = std::move(next);
    std::vector<covered_band> bands;
    double pixels = 0;
    for (const rect& area : areas) {
        std::ranges::move(bands_of(area), std::back_inserter(bands));
        pixels += area.width * area.height;
    }
    if (pixels < shared_from) {
        for (const covered_band& band : bands) {
            redraw(band);
        }
    } else {
        const std::vector<covered_band> slices = sliced(bands);
        worker_pool::for_drawing().run(slices.size(), [&](std::size_t index) { redraw(slices[index]); });
    }
    return areas;
}

std::vector<cpu_canvas::covered_band> cpu_canvas::sliced(const std::vector<covered_band>& bands) {
    std::vector<covered_band> slices;
    for (const covered_band& band : bands) {
        // Cut between whole rows, so that no row is drawn by two slices.
        const rect& rows = band.rows;
        for (double top = rows.y; top < rows.bottom();) {
            // Rows 10..70 become 10..34, 34..58 and 58..70.
            const double bottom = std::min(std::floor(top) + rows_a_slice, rows.bottom());
            slices.push_back({{rows.x, top, rows.width, bottom - top}, band.first_shown, band.hidden_below});
            top = bottom;
        }
    }
    return slices;
}

void cpu_canvas::redraw(const covered_band& band) {
    if (!band.hidden_below) {
        // Without the black, translucent steps would blend with what the last frame left here.
        blit(target, {.colour = solid_black, .bounds = band.rows}, band.rows);
    }
    for (auto step = shown.begin() + static_cast<std::ptrdiff_t>(band.first_shown); step != shown.end(); ++step) {
        blit(target, *step, band.rows);
    }
}

std::vector<cpu_canvas::covered_band> cpu_canvas::bands_of(const rect& area) const {
    // Within a band between the edges of opaque steps, the same opaque steps reach across each of its rows.
    std::vector<double> edges{area.y, area.bottom()};
    std::vector<std::size_t> opaque_steps;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (const draw_step& step = shown[index]; step.is_opaque() && step.bounds.meets(area)) {
            opaque_steps.push_back(index);
            edges.push_back(std::clamp(step.bounds.y, area.y, area.bottom()));
            edges.push_back(std::clamp(step.bounds.bottom(), area.y, area.bottom()));
        }
    }
    std::ranges::sort(edges);
    // Equal edges would make bands without height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<covered_band> bands;
    std::vector<columns> opaque_parts;
    for (auto top = edges.begin(); std::next(top) != edges.end(); ++top) {
        const rect rows{area.x, *top, area.width, *std::next(top) - *top};
        covered_band band{rows};
        opaque_parts.clear();
        // Going from the top down finds the highest steps that suffice. If step 0 is full width
        // and steps 1 and 2 are its left and right halves, 2 and 1 together reach across, so
        // drawing starts at 1 and step 0 is skipped.
        for (const std::size_t index : std::views::reverse(opaque_steps)) {
            const draw_step& step = shown[index];
            // The bands are cut at the edges of these steps, so one that does not span the band's
            // full height misses it altogether.
            if (step.bounds.y > rows.y || step.bounds.bottom() < rows.bottom()) {
                continue;
            }
            const double from = std::max(step.bounds.x, rows.x);
            const double to = std::min(step.bounds.right(), rows.right());
            if (from < to) {
                opaque_parts.push_back({from, to});
                if (reaches_across(opaque_parts, rows.x, rows.right())) {
                    band.first_shown = index;
                    band.hidden_below = true;
                    break;
                }
            }
        }
        // Neighbouring bands that start from the same step are drawn as one.
        if (!bands.empty() && bands.back().first_shown == band.first_shown &&
            bands.back().hidden_below == band.hidden_below) {
            bands.back().rows.height += rows.height;
        } else {
            bands.push_back(band);
        }
    }
    return bands;
}

} // namespace quillmoor
