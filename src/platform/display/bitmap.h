// A still of fixed size, drawn from another object. It keeps what was drawn rather than pixels, so it is as sharp as
// the window allows and costs next to nothing to draw again.
#pragma once

#include "platform/display/display_object.h"

namespace quillmoor {

class bitmap : public display_object {
public:
    bitmap(double width, double height) : area{0, 0, width, height} {}

    /// Replaces the content with the source as it looks now, its position counted from the bitmap's top left. What lies
    /// outside is cut, and the rest is transparent.
    void draw(const display_object& source);

    rect extent() const override { return area; }

private:
    void describe(scene& items, const placement& place) const override;
    display_object* find_target(point local) override { return area.contains(local) ? this : nullptr; }

    rect area;
    scene content;
};

} // namespace quillmoor
