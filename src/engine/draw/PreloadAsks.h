#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/Preload.h"

namespace flonk {

// The renderer's side of `Preload`: what scenes have asked for, and which asks are new since it last looked.
struct PreloadAsk {
    std::vector<Sprite> sprites;
    Preload::Space space = Preload::Space::World;
    float largest = 1;
    bool afterShowing = false;
    std::u32string characters;
    std::u32string atEverySize;
    unsigned serial = 0;
};

namespace PreloadAsks {

// Forgets the asks of a scene that has ended.
const std::map<std::string, PreloadAsk>& Current();

// Rises with every ask.
unsigned LatestSerial();

} // namespace PreloadAsks
} // namespace flonk
