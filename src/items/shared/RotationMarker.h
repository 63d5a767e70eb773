#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

// The little arrow on a piece that turns after every move. It starts hidden, in the upper right corner of the cell.
class RotationMarker : public SpriteRenderer {
public:
    // The diameter is in cells.
    explicit RotationMarker(float diameter = 0.32f);

    // Points the way that the setting turns, both ways for "random", and hides for none.
    void Show(const std::string& cabooseRotation);

private:
    Ref<SpriteRenderer> arrow;
};

} // namespace flonk
