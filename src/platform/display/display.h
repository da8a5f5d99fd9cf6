// The stage: the root of the display tree, and the road of a touch. A touch goes to the topmost object under it, then
// to each of that object's parents, and so ends here.
#pragma once

#include "platform/display/display_object.h"
#include "platform/display/picture_asset.h"
#include "platform/event_loop.h"
#include "platform/text/typesetter.h"

namespace quillmoor {

class display : public container {
public:
    display(event_loop& main_loop, picture_library& library, typesetter& setter)
        : loop(main_loop), pictures(library), type(setter) {}

    event_loop& loop;
    picture_library& pictures;
    typesetter& type;

    /// There is one pointer: a press while it is down, or a release while it is up, is ignored.
    void press(point at);
    void move(point to);
    /// Also a tap, if it is on the object that was pressed.
    void release(point at);
    /// Lets go without a tap.
    void cancel_touch();

    /// For a press handler: until the release, the object follows the pointer with its position held within `bound`,
    /// whose width and height may be zero or negative.
    void start_drag(display_object& object, const rect& bound);

    scene visible_scene() const;

private:
    display_object& target_of(point at);
    void deliver(display_object& target, event<point> display_object::*touch, point at) const;

    bool pointer_down = false;
    point pointer;
    std::weak_ptr<display_object> pressed_object;

    std::weak_ptr<display_object> drag_object;
    rect drag_bound;
    point drag_offset;
};

} // namespace quillmoor
