#pragma once

#include "engine/base/Rect.h"

namespace flonk {

// Takes points from one space to another: the two axes and the origin of the first, as seen from the second.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    // The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;

    // Applies `inner` first, then this.
    Affine operator*(const Affine& inner) const;

    // A transform that flattens everything has no inverse, and gives one that sends all points far away.
    Affine Inverse() const;

    Vec2 Scale() const { return {Length(xAxis), Length(yAxis)}; }
};

} // namespace flonk
