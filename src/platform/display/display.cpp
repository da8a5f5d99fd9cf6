/*
 * Turns pointer input into touches, taps and drags. A press finds its target and remembers it
 * weakly; a release finds the target anew and adds a tap if the two are the same. `deliver`
 * carries each touch up the parents, and a drag begun by a press handler lasts until the release.
 */
#include "platform/display/display.h"

namespace quillmoor {
namespace {

point in_parent_of(const display_object& object, point on_stage) {
    return object.attached() ? object.parent()->to_local(on_stage) : on_stage;
}

// One inert ancestor is enough.
bool is_inert(const display_object* object) {
    while (object != nullptr && !object->inert) {
        object = object->parent();
    }
    return object != nullptr;
}

} // namespace

void display::press(point at) {
    if (pointer_down || !stage_area.contains(at)) {
        return;
    }
    // Set before the handlers run, since `start_drag` needs both.
    pointer_down = true;
    pointer = at;
    display_object& target = target_of(at);
    pressed_object = target.watch();
    deliver(target, &display_object::pressed, at);
}

void display::move(point to) {
    pointer = to;
    if (display_object* object = drag_object.lock().get()) {
        object->position = drag_bound.clamp(in_parent_of(*object, to) + drag_offset);
        object->dragged.raise();
    }
}

void display::release(point at) {
    if (!pointer_down) {
        return;
    }
    // The drag takes its last step before it ends.
    move(at);
    pointer_down = false;
    drag_object.reset();

    display_object& target = target_of(at);
    // Decided before the release handlers can move or remove anything.
    const bool is_tap = stage_area.contains(at) && pressed_object.lock().get() == &target;
    deliver(target, &display_object::released, at);
    // A release handler may have destroyed the target.
    if (display_object* tapped_object = pressed_object.lock().get(); is_tap && tapped_object != nullptr) {
        deliver(*tapped_object, &display_object::tapped, at);
    }
}

void display::cancel_touch() {
    // With nothing remembered, the release that follows cannot count as a tap.
    pressed_object.reset();
    release(pointer);
}

void display::start_drag(display_object& object, const rect& bound) {
    if (pointer_down) {
        drag_object = object.watch();
        drag_bound = bound;
        // Grabbed at 130 while standing at 100, the object keeps an offset of -30, so it does not
        // jump to the pointer.
        drag_offset = object.position - in_parent_of(object, pointer);
    }
}

scene display::visible_scene() const {
    scene items;
    describe(items, {.clip = stage_area});
    return items;
}

display_object& display::target_of(point at) {
    // A touch that finds nothing, or something inert, falls to the stage.
    display_object* target = stage_area.contains(at) ? find_target(at) : nullptr;
    return target != nullptr && !is_inert(target) ? *target : *this;
}

void display::deliver(display_object& target, event<point> display_object::*touch, point at) const {
    // The whole road is fixed before the first handler runs, so that a message never closes on the touch that opened
    // it.
    std::vector<event<point>::audience> road;
    for (const display_object* step = &target; step != nullptr; step = step->parent()) {
        road.push_back((step->*touch).listeners());
    }
    for (const auto& listeners : road) {
        listeners.tell(at);
    }
    loop.settled.raise();
}

} // namespace quillmoor
