// The nodes of the display tree. A screen owns its objects by value and attaches them to containers; an object that is
// destroyed takes itself off the stage.
#pragma once

#include "platform/display/scene.h"
#include "platform/event.h"
#include "platform/geometry.h"

#include <memory>
#include <vector>

namespace quillmoor {

class container;

class display_object {
public:
    display_object(const display_object&) = delete;
    display_object& operator=(const display_object&) = delete;
    virtual ~display_object();

    /// Where its origin stands in its parent. It turns (clockwise, in degrees) and scales about that point.
    point position;
    double rotation = 0;
    double scale = 1;
    /// When false, touches go through it and all that it holds.
    bool touchable = true;
    /// When true, it and all that it holds still stop a touch, but only the stage hears of it.
    bool inert = false;
    /// It shows, and takes touches, only within the mask's drawn extent. The mask stands in the same parent's
    /// coordinates, and is not attached itself.
    const display_object* mask = nullptr;

    /// Touches on it or on anything it holds, with the place in stage coordinates.
    event<point> pressed;
    event<point> released;
    event<point> tapped;
    /// A drag has moved it.
    event<> dragged;

    container* parent() const { return holder; }
    bool attached() const { return holder != nullptr; }
    /// Does nothing if it is not attached.
    void detach();

    transform to_parent() const { return transform::of(position, rotation, {scale, scale}); }
    transform to_stage() const;
    point to_local(point on_stage) const { return to_stage().inverse().apply(on_stage); }

    /// Around all that it draws, in its own coordinates.
    virtual rect extent() const = 0;
    void add_to(scene& items, const placement& of_parent) const;
    /// The topmost thing in it that takes a touch at this point of its parent.
    display_object* target_at(point in_parent);

    /// A way to remember it that lapses when it is destroyed.
    std::weak_ptr<display_object> watch();

protected:
    display_object() = default;

    virtual void describe(scene& items, const placement& place) const = 0;
    virtual display_object* find_target(point local) = 0;
    virtual void on_attach() {}

private:
    friend class container;

    rect mask_area() const { return mask->to_parent().apply(mask->extent()); }

    container* holder = nullptr;
    std::shared_ptr<display_object> watched;
};

/// Holds other objects, the last attached on top. It has no area of its own.
class container : public display_object {
public:
    container() = default;
    ~container() override { clear(); }

    /// Puts the child on top, taking it from wherever it was.
    void attach(display_object& child);
    void attach(display_object& child, point at);
    /// Likewise, but at a stacking position: 0 is the bottom, and one beyond the top means the top.
    void attach_at_depth(display_object& child, std::size_t depth);

    /// Makes and attaches a child that the container itself keeps until it is cleared.
    template <class Object, class... Args>
    Object& make(point at, Args&&... args) {
        auto made = std::make_unique<Object>(std::forward<Args>(args)...);
        Object& child = *made;
        owned.push_back(std::move(made));
        attach(child, at);
        return child;
    }

    /// Detaches every child, and destroys those made here.
    void clear();

    rect extent() const override;

protected:
    void describe(scene& items, const placement& place) const override;
    display_object* find_target(point local) override;

private:
    friend class display_object;

    std::vector<display_object*> children;
    std::vector<std::unique_ptr<display_object>> owned;
};

} // namespace quillmoor
