/*
 * Tells whether two display objects touch on the stage. The cheap test comes first: if the upright
 * boxes around both extents don't meet, nothing else is done. Otherwise both objects are flattened
 * into scenes, and pairs of items are sampled over the area they share until one point is solid in
 * both. Pictures answer through their asset, text and colour count as solid throughout their box.
 */
#include "platform/display/overlap.h"

#include <cmath>

namespace quillmoor {
namespace {

/// One item of a scene, ready to be asked about many stage points.
class outline {
public:
    explicit outline(const scene_item& source)
        : item(source), posed(std::get_if<posed_picture>(&source.content)), to_local(source.place.to_stage.inverse()) {}

    rect area() const {
        return item.place.to_stage.apply(posed != nullptr ? posed->asset->extent : item.box).common(item.place.clip);
    }

    bool is_solid_at(point on_stage) const {
        const point local = to_local.apply(on_stage);
        return posed != nullptr ? posed->asset->is_solid_at(local) : item.box.contains(local);
    }

private:
    // Borrowed, so the scene_item must outlive the outline.
    const scene_item& item;
    const posed_picture* posed;
    transform to_local;
};

bool touch(const outline& first, const outline& second) {
    const rect shared = first.area().common(second.area());
    if (shared.empty()) {
        return false;
    }
    // Samples sit in the middle of cells at most one stage unit wide and high: a shared width of
    // 2.5 gives 3 columns, sampled about 0.42, 1.25 and 2.08 in.
    const int columns = static_cast<int>(std::ceil(shared.width));
    const int rows = static_cast<int>(std::ceil(shared.height));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const point sample{shared.x + shared.width * (column + 0.5) / columns,
                               shared.y + shared.height * (row + 0.5) / rows};
            if (first.is_solid_at(sample) && second.is_solid_at(sample)) {
                return true;
            }
        }
    }
    return false;
}

scene scene_of(const display_object& object) {
    scene items;
    // Starting from `unclipped` leaves out any clip of the ancestors, while their transforms still
    // count.
    object.add_to(items, object.attached() ? unclipped.within(object.parent()->to_stage()) : unclipped);
    return items;
}

} // namespace

bool overlaps(const display_object& first, const display_object& second) {
    if (!first.to_stage().apply(first.extent()).meets(second.to_stage().apply(second.extent()))) {
        return false;
    }
    const scene others = scene_of(second);
    for (const scene_item& one : scene_of(first)) {
        for (const scene_item& other : others) {
            if (touch(outline{one}, outline{other})) {
                return true;
            }
        }
    }
    return false;
}

} // namespace quillmoor
