#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace flonk {

// A path for flights and tracks, from its start at t = 0 to its end at t = 1. This plain one stays at the origin.
class MathPath {
public:
    virtual ~MathPath() = default;

    // Without `clamp`, a t outside 0 to 1 carries on along the same curve.
    virtual Vec2 GetPoint(float t, bool clamp) const;

protected:
    static float Clamp(float t, bool clamp) { return clamp ? Clamp01(t) : t; }
};

class MathPathBezierCubic : public MathPath {
public:
    MathPathBezierCubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) : p0(p0), p1(p1), p2(p2), p3(p3) {}
    Vec2 GetPoint(float t, bool clamp) const override;

    Vec2 p0, p1, p2, p3;
};

class MathPathBezierQuadratic : public MathPath {
public:
    MathPathBezierQuadratic(Vec2 p0, Vec2 p1, Vec2 p2) : p0(p0), p1(p1), p2(p2) {}
    Vec2 GetPoint(float t, bool clamp) const override;

    Vec2 p0, p1, p2;
};

class MathPathLine : public MathPath {
public:
    MathPathLine(Vec2 p0, Vec2 p1) : p0(p0), p1(p1) {}
    Vec2 GetPoint(float t, bool clamp) const override;

    Vec2 p0, p1;
};

// A line from the origin.
class MathPathUnitLine : public MathPath {
public:
    MathPathUnitLine(float xMultiplier, float yMultiplier) : xMultiplier(xMultiplier), yMultiplier(yMultiplier) {}
    Vec2 GetPoint(float t, bool clamp) const override;

    float xMultiplier;
    float yMultiplier;
};

// A whole turn that starts at the origin. `offset` says where on the circle that is, in turns clockwise from the
// top; a `multiplier` of 1 runs clockwise and -1 the other way.
class MathPathUnitCircle : public MathPath {
public:
    MathPathUnitCircle(float offset, float radius, float multiplier);
    Vec2 GetPoint(float t, bool clamp) const override;

    float offset;
    float radius;
    float multiplier;
    Vec2 start; // seen from the centre
};

// The first quarter of such a turn.
class MathPathQuarterUnitCircle : public MathPathUnitCircle {
public:
    using MathPathUnitCircle::MathPathUnitCircle;
    Vec2 GetPoint(float t, bool clamp) const override;
};

// Paths one after another, each with an equal share of t.
class MathPathComposite : public MathPath {
public:
    explicit MathPathComposite(std::vector<std::shared_ptr<const MathPath>> subpaths) : subpaths(std::move(subpaths)) {}
    Vec2 GetPoint(float t, bool clamp) const override;

    std::vector<std::shared_ptr<const MathPath>> subpaths;
};

} // namespace flonk
