/*
 * Builds, joins and inverts flat transforms held as two axis vectors and an origin.
 */
#include "engine/base/Affine.h"

namespace flonk {

// A turn of 90 degrees with scale {2, 3} gives an xAxis near {0, 2} and a yAxis near {-3, 0}.
Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values let a mirrored axis add to the size instead of taking from it.
    return Rect::Around(Apply(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{}, {}, {1e9f, 1e9f}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse's origin is still zero here, so Apply() only turns and scales.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

} // namespace flonk
