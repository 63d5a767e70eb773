/*
 * Holds a rectangle as its lower left and upper right corners and derives everything else from
 * them.
 */
#pragma once

#include "engine/base/Math.h"

namespace flonk {

// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    // A line or a point counts as empty too, and so do crossed corners.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The point at a fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that only share an edge do not overlap, though Contains() counts the points on
    // it.
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        // Spans that lie apart give crossed corners: 0 to 1 and 3 to 4 make min 3 and max 1, which
        // IsEmpty() catches.
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace flonk
