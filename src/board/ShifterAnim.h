#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace flonk {

class FieldVisitor;

// The frames of one shifter flavour's animation: a data asset in "ShifterAnims", named after the flavour.
struct ShifterAnim {
    std::vector<Sprite> shifterAnimSprites;

    void Fields(FieldVisitor& field);

    // None for a flavour without one. The assets are loaded at the first call.
    static const ShifterAnim* Find(const std::string& flavor);
};

} // namespace flonk
