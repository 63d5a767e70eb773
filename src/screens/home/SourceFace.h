#pragma once

#include "engine/ui/Button.h"

namespace flonk {

// Gives a button the colour of a level source. The lighter the colour, the more it is shaded, so that white text
// can be read on every one.
inline void PaintSourceFace(Button& button, Color color) {
    const float lightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float shade = std::min(0.9f, 0.5f / lightness);
    button.SetColor(color);

    // Yellow keeps more of its red, and turns gold rather than olive.
    const Color tint{Lerp(shade, 1, 0.5f * color.r * color.r), shade, shade};
    button.tints = {tint, tint, tint * Color::Gray(0.9f), tint};
}

} // namespace flonk
