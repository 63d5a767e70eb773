#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace flonk {

// Looks at the world from the node's place. Its view is as high as the canvas, and centred on it.
class Camera : public Node {
public:
    // The current scene's camera, which is made when first asked for.
    static Camera& Main();

    Affine WorldToCanvas() const;
    Vec2 WorldToCanvas(Vec2 point) const { return WorldToCanvas().Apply(point); }
    Vec2 CanvasToWorld(Vec2 point) const { return WorldToCanvas().Inverse().Apply(point); }
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;

    // What the window shows of the world.
    Rect View() const;

    float orthoSize = 5; // half the height of the view, in world units
    Color backgroundColor = Color::Hex(0x1d1a4d);
};

} // namespace flonk
