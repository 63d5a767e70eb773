#pragma once

#include "engine/base/Math.h"
#include "engine/draw/Bitmap.h"

// The game's one typeface. Measures are fractions of the font size, so that they hold at every resolution.
namespace flonk::Font {

struct GlyphImage {
    Bitmap bitmap; // white, with no blank margin
    Vec2 topLeft;  // in pixels from the pen, y up
};

bool IsAvailable();
float Advance(char32_t codePoint);
GlyphImage Rasterize(char32_t codePoint, int pixelSize);

} // namespace flonk::Font
