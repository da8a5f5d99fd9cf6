/*
 * Draws a bar by shifting a full-width fill behind a mask that stays put, with the figures on top.
 * Moving the fill and writing the figures are separate calls, so a caller must make both to keep
 * them in step.
 */
#include "ui/vital_bar.h"

#include "core/numbers.h"
#include "ui/text_formats.h"

#include <algorithm>

namespace quillmoor {
namespace {

constexpr point trough_place{60, 10};

} // namespace

vital_bar::vital_bar(display& stage, vital kind)
    : label(stage, kind == vital::hp ? "hptext_pic" : "mptext_pic"), trough(stage, "hp1"),
      fill(stage, kind == vital::hp ? "hp2" : "mp2"), fill_mask(stage, "hp3"),
      figures(stage, textfo2, {.width = trough.width(), .height = 40, .align = text_align::centre}) {
    attach(label);
    attach(trough, trough_place);
    attach(fill, trough_place);
    fill_mask.position = trough_place;
    fill.mask = &fill_mask;
    attach(figures, trough_place + point{0, 8});
}

void vital_bar::fill_to(double value, double maximum) {
    // Testing for full first also avoids dividing 0 by 0.
    const double share = value >= maximum ? 1 : std::max(value / maximum, 0.0);
    // At 30 of 120, a fill 200 wide moves 150 left, from x 60 to -90.
    fill.position.x = trough_place.x - (1 - share) * fill.width();
}

void vital_bar::write(double value, double maximum) {
    figures.set_text(decimal(value) + "/" + decimal(maximum));
}

vital_bars::vital_bars(display& stage) : hp(stage, vital::hp), mp(stage, vital::mp) {
    attach(hp, {0, 0});
    attach(mp, {0, 40});
}

} // namespace quillmoor
