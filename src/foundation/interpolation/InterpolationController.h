#pragma once

#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"

namespace flonk {

// Measures, for the InterpolatedTransforms of its scene, how far each frame lies past the last fixed step. Add it to
// the scene before them.
class InterpolationController : public Node {
public:
    // From 0 at a fixed step to 1 at the next; 1 until a step has run.
    static float InterpolationFactor() { return interpolationFactor; }

    ~InterpolationController() override { interpolationFactor = 1; }

    void OnFixedStep() override { hasStepped = true; }
    void OnFrame() override { interpolationFactor = hasStepped ? FrameClock::StepFraction() : 1; }

private:
    static inline float interpolationFactor = 1;
    bool hasStepped = false;
};

} // namespace flonk
