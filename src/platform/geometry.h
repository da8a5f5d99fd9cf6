// Points, rectangles and the transforms that carry them from an object's own coordinates to the stage's.
#pragma once

#include <algorithm>

namespace quillmoor {

struct point {
    double x = 0;
    double y = 0;

    friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr point operator*(point a, double factor) { return {a.x * factor, a.y * factor}; }
    constexpr point& operator+=(point step) { return *this = *this + step; }
    friend constexpr bool operator==(point, point) = default;
};

struct rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr point corner() const { return {x, y}; }
    constexpr point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr rect moved(point by) const { return {x + by.x, y + by.y, width, height}; }

    constexpr bool contains(point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool contains(const rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    constexpr bool meets(const rect& other) const { return !common(other).empty(); }

    constexpr rect common(const rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    /// The smallest rectangle around both; an empty one counts for nothing.
    constexpr rect joined(const rect& other) const {
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    /// The nearest point inside or on the edge. The width and height may be zero or negative.
    constexpr point clamp(point p) const {
        return {std::clamp(p.x, std::min(x, right()), std::max(x, right())),
                std::clamp(p.y, std::min(y, bottom()), std::max(y, bottom()))};
    }

    friend constexpr bool operator==(const rect&, const rect&) = default;
};

/// Takes (x, y) to (a x + c y, b x + d y) + shift.
struct transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    point shift;

    /// Scales, then turns clockwise, then moves.
    static transform of(point position, double degrees = 0, point scale = {1, 1});

    constexpr point apply(point p) const { return point{a * p.x + c * p.y, b * p.x + d * p.y} + shift; }
    /// The upright box around the transformed rectangle.
    rect apply(const rect& r) const;

    constexpr bool only_moves() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    constexpr double determinant() const { return a * d - b * c; }
    /// Meaningless when the determinant is 0.
    transform inverse() const;

    /// `inner` first, then `outer`.
    friend constexpr transform operator*(const transform& outer, const transform& inner) {
        return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d, outer.apply(inner.shift)};
    }
    friend constexpr bool operator==(const transform&, const transform&) = default;
};

} // namespace quillmoor
