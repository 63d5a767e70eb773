#pragma once

#include "engine/scene/Node.h"

namespace flonk {

// Drifts its parent to and fro inside a box, while turning it slowly one way and then the other.
class BackgroundMover : public Node {
public:
    void OnFixedStep() override;

    float moveDeltaTime = 0.1f;
    float rotateFlipMinTime = 5;
    float rotateFlipMaxTime = 10;
    float moveDx = 0.03f;
    float moveDy = 0.03f;
    float minX = -3.5f;
    float maxX = 3.5f;
    float minY = -2.5f;
    float maxY = 2.5f;
    float rotateDz = 0.2f;

private:
    void Drift();
    void Turn();

    double moveTime = 0;
    double rotateFlipTime = 0;
    float angle = 0;
};

} // namespace flonk
