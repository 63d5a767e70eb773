/*
 * Keeps the window's size in pixels and works out from it, on each call, the canvas and the
 * mapping between canvas and pixels.
 */
#include "engine/draw/Screen.h"

namespace flonk::Screen {
namespace {

constexpr float narrowestCanvas = canvasHeight * 4 / 3;
constexpr float widestCanvas = canvasHeight * 2.4f;

Vec2 size{1550, canvasHeight};

// The tighter side decides, so the narrowest canvas still fits: 1550 by 872 pixels gives min(1,
// 1550 / 1162.7) = 1.
float PixelsPerUnit() {
    return std::min(size.y / canvasHeight, size.x / narrowestCanvas);
}

} // namespace

Vec2 Size() {
    return size;
}

// At least one pixel a side keeps the scale above 0, so it can be divided by and inverted.
void SetSize(Vec2 pixels) {
    size = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
}

Rect SafeArea() {
    return {{}, size};
}

Rect CanvasRect() {
    return Rect::Around({}, {std::min(WindowRect().Width(), widestCanvas), canvasHeight});
}

Rect WindowRect() {
    return Rect::Around({}, size / PixelsPerUnit());
}

Affine CanvasToPixels() {
    return Affine::From(size / 2.0f, 0, {PixelsPerUnit(), -PixelsPerUnit()});
}

Vec2 PixelsToCanvas(Vec2 pixel) {
    return CanvasToPixels().Inverse().Apply(pixel);
}

} // namespace flonk::Screen
