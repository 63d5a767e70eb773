#pragma once

#include "engine/draw/TextLayout.h"

namespace flonk {

// The style of the screens' texts: centred, and shrinking when a translation needs more room than there is.
constexpr TextStyle FittingText(float size) {
    return {.size = size, .minSize = std::min(12.0f, size * 0.6f)};
}

} // namespace flonk
