/*
 * Converts between world, canvas and window pixels, with WorldToCanvas as the one mapping that the
 * others build on or invert.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"

namespace flonk {

Camera& Camera::Main() {
    static Ref<Camera> camera;
    if (!camera)
        camera = Scene::Current().Root().Add<Camera>("camera");
    return *camera;
}

Affine Camera::WorldToCanvas() const {
    // The view's height, 10 units at an orthoSize of 5, fills the canvas. orthoSize must not be
    // zero.
    const float zoom = Screen::canvasHeight / (2 * orthoSize);
    return Affine::From(-WorldPosition() * zoom, 0, {zoom, zoom});
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return Screen::CanvasToPixels().Apply(WorldToCanvas(point));
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return CanvasToWorld(Screen::PixelsToCanvas(pixel));
}

Rect Camera::View() const {
    return WorldToCanvas().Inverse().Apply(Screen::WindowRect());
}

} // namespace flonk
