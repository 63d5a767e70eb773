/*
 * Works out points on curves for a t that runs from 0 to 1. The curves put t through Clamp before
 * using it, and the circle is computed around its centre, then shifted to start at the origin. A
 * composite picks the subpath that t falls in and hands it the remainder.
 */
#include "foundation/utils/MathPath.h"

namespace flonk {
namespace {

Vec2 OnCircle(float turns, float radius) {
    const float angle = 2 * pi * turns;
    return {radius * std::sin(angle), radius * std::cos(angle)};
}

} // namespace

Vec2 MathPath::GetPoint(float, bool) const {
    return {};
}

Vec2 MathPathBezierCubic::GetPoint(float t, bool clamp) const {
    t = Clamp(t, clamp);
    return p0 + t * (3.0f * (p1 - p0) + t * (3.0f * (p0 + p2) - 6.0f * p1 + t * (3.0f * (p1 - p2) - p0 + p3)));
}

Vec2 MathPathBezierQuadratic::GetPoint(float t, bool clamp) const {
    t = Clamp(t, clamp);
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

Vec2 MathPathLine::GetPoint(float t, bool clamp) const {
    return p0 + Clamp(t, clamp) * (p1 - p0);
}

Vec2 MathPathUnitLine::GetPoint(float t, bool clamp) const {
    return Clamp(t, clamp) * Vec2{xMultiplier, yMultiplier};
}

MathPathUnitCircle::MathPathUnitCircle(float offset, float radius, float multiplier)
    : offset(offset), radius(radius), multiplier(multiplier), start(OnCircle(offset, radius)) {}

Vec2 MathPathUnitCircle::GetPoint(float t, bool clamp) const {
    return OnCircle(offset + Clamp(t, clamp) * multiplier, radius) - start;
}

Vec2 MathPathQuarterUnitCircle::GetPoint(float t, bool clamp) const {
    // Clamped before scaling: done afterwards, t = 2 would pass as 0.5 and reach half a turn.
    return MathPathUnitCircle::GetPoint(Clamp(t, clamp) * 0.25f, false);
}

Vec2 MathPathComposite::GetPoint(float t, bool clamp) const {
    if (subpaths.empty())
        return {};
    const auto count = static_cast<float>(subpaths.size());
    const float along = Clamp(t, clamp) * count;
    // With three subpaths, t = 0.5 gives 1.5, so subpath 1 is asked for its 0.5. At t = 1 the
    // index is held at 2, and the last subpath gets 1, its end.
    const float index = std::clamp(std::trunc(along), 0.0f, count - 1);
    return subpaths[static_cast<std::size_t>(index)]->GetPoint(along - index, clamp);
}

} // namespace flonk
