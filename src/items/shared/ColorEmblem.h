#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

// A tiny plain piece, worn by a piece that is merely tinted, so that its colour can be told by shape as well.
class ColorEmblem : public SpriteRenderer {
public:
    static constexpr Vec2 corner{-0.3f, -0.3f};

    // It names the tint of the given picture. Place and size are in cells.
    explicit ColorEmblem(Ref<SpriteRenderer> tinted, Vec2 position = corner, float diameter = 0.36f);

    // Tints the picture, and shows the colour's piece. Anything but a playable colour leaves both blank.
    void Show(const std::string& colorName);

private:
    Ref<SpriteRenderer> tinted;
};

} // namespace flonk
