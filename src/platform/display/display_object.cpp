/*
 * Keeps the tree's links consistent and walks it for drawing and touches. Parent and child point
 * at each other without owning, so both ends change together. Drawing goes from the bottom child
 * up, the search for a touch from the top down.
 */
#include "platform/display/display_object.h"

#include <ranges>

namespace quillmoor {

display_object::~display_object() {
    detach();
}

void display_object::detach() {
    if (holder != nullptr) {
        std::erase(holder->children, this);
        holder = nullptr;
    }
}

transform display_object::to_stage() const {
    // The object's own transform applies first, then those of its parents, outwards.
    return holder != nullptr ? holder->to_stage() * to_parent() : to_parent();
}

void display_object::add_to(scene& items, const placement& of_parent) const {
    describe(items, (mask != nullptr ? of_parent.clipped_to(mask_area()) : of_parent).within(to_parent()));
}

display_object* display_object::target_at(point in_parent) {
    // A scale of 0 has no inverse, and the mask is compared in the parent's coordinates, before
    // the point is converted.
    if (!touchable || scale == 0 || (mask != nullptr && !mask_area().contains(in_parent))) {
        return nullptr;
    }
    return find_target(to_parent().inverse().apply(in_parent));
}

std::weak_ptr<display_object> display_object::watch() {
    if (!watched) {
        // It owns only a token, which dies with this object.
        watched = {std::make_shared<bool>(), this};
    }
    return watched;
}

void container::attach(display_object& child) {
    attach_at_depth(child, children.size());
}

void container::attach(display_object& child, point at) {
    child.position = at;
    attach(child);
}

void container::attach_at_depth(display_object& child, std::size_t depth) {
    // Taken off first, so within one container the depth counts without the child: of three, the
    // bottom one sent to 2 ends on top.
    child.detach();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(depth, children.size())), &child);
    child.holder = this;
    child.on_attach();
}

void container::clear() {
    for (display_object* child : children) {
        // The links go first, so that the destructors of owned children do not reach back into
        // this list.
        child->holder = nullptr;
    }
    children.clear();
    owned.clear();
}

rect container::extent() const {
    rect all;
    for (const display_object* child : children) {
        all = all.joined(child->to_parent().apply(child->extent()));
    }
    return all;
}

void container::describe(scene& items, const placement& place) const {
    for (const display_object* child : children) {
        child->add_to(items, place);
    }
}

display_object* container::find_target(point local) {
    for (display_object* child : children | std::views::reverse) {
        if (display_object* target = child->target_at(local)) {
            return target;
        }
    }
    return nullptr;
}

} // namespace quillmoor
