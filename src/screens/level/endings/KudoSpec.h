#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace flonk {

// One line of what a try achieved or missed.
struct KudoSpec {
    std::string kudoFlavor; // picks the picture: "check", "x", "plus", "key" or the name of a prize
    std::string kudoText;   // already localised
    Sprite kudoSprite;      // in place of the flavour's picture, when set
};

} // namespace flonk
