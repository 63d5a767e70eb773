#pragma once

#include "engine/scene/Node.h"

namespace flonk {

// Moves its parent, every frame, to a blend of its places after the last two fixed steps. The engine draws such a
// blend by itself; this is for a node whose blended place other code must be able to read. Add it in the parent's
// constructor, so that it puts the true place back before the parent's own fixed step.
class InterpolatedTransform : public Node {
public:
    // Call after a jump.
    void ForgetPreviousTransforms();

    // Records the place that the fixed step has reached.
    void LateFixedUpdate();

    void OnShown() override { ForgetPreviousTransforms(); }
    void OnFixedStep() override { Apply(newest); }
    void OnFrame() override;

private:
    struct TransformData {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    TransformData Current() const;
    void Apply(const TransformData& transform);

    TransformData older;
    TransformData newest;
};

// Has the InterpolatedTransform beside it record at the end of each fixed step.
class InterpolatedTransformUpdater : public Node {
public:
    void OnCreate() override;
};

} // namespace flonk
