// Flat, upright rectangles of colour, for panels whose size is known only in play.
#pragma once

#include "platform/display/display_object.h"

#include <vector>

namespace quillmoor {

class shape : public display_object {
public:
    void fill(const rect& area, rgb colour) { patches.push_back({area, colour}); }
    void clear() { patches.clear(); }

    rect extent() const override;

private:
    struct patch {
        rect area;
        rgb colour;
    };

    void describe(scene& items, const placement& place) const override;
    display_object* find_target(point local) override;

    std::vector<patch> patches;
};

} // namespace quillmoor
