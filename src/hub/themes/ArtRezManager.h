#pragma once

#include "engine/draw/Sprite.h"

namespace flonk {

// Decides once, from the size of the screen, how many steps finer than its own resolution a picture should be, and
// swaps a sprite for that counterpart. Every resolution covers the same room. Most art needs no swapping, since the
// renderer picks a resolution for whatever it draws; this is for art that is known to be shown small or large.
class ArtRezManager {
public:
    explicit ArtRezManager(Vec2 screenPixels);

    // A sprite without a fitting counterpart comes back as it is.
    Sprite GetRezSprite(Sprite sprite) const;
    Sprite GetRezSprite(Sprite sprite, int extraRezDelta) const;

private:
    int rezDelta;
};

} // namespace flonk
