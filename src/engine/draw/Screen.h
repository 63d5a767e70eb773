#pragma once

#include "engine/base/Affine.h"

// The window's size, and how the canvas lies in it. Pixels count from the top left, y down. The canvas has its
// origin in the middle, y up; it is 872 units high and as wide as the window, from 4:3 to 21:9, with margins beyond.
namespace flonk::Screen {

inline constexpr float canvasHeight = 872;

Vec2 Size();
void SetSize(Vec2 pixels);

// The pixels that no cut-out or rounded corner hides: in a window, all of them.
Rect SafeArea();

Rect CanvasRect();

// The whole window in canvas units, margins included: what a backdrop must cover.
Rect WindowRect();

Affine CanvasToPixels();
Vec2 PixelsToCanvas(Vec2 pixel);

} // namespace flonk::Screen
