#pragma once

#include "engine/draw/TextLayout.h"

namespace flonk {

// The smallest size that any text on the screens is drawn at, in canvas units: pixels of a window 872 high and at
// least 4:3 wide, whose canvas is drawn one unit to the pixel. Our font's lowercase letters, which are nearly all that
// the game writes, then stand six and a half pixels tall; smaller, and a word reads as a smudge. A smaller window
// draws the whole canvas smaller alike, which no layout can help.
inline constexpr float readableSize = 12;

// The style of the screens' texts: centred, and shrinking when a translation needs more room than there is.
constexpr TextStyle FittingText(float size) {
    return {.size = size, .minSize = std::min(readableSize, size * 0.6f)};
}

} // namespace flonk
