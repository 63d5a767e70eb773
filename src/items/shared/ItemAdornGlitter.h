#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

class Board;

// The twinkling glitter that a popper leaves on an item. It is the item's child, and goes with it.
class ItemAdornGlitter : public SpriteRenderer {
public:
    ItemAdornGlitter();

    Ref<ItemAdornGlitter> Clone(Board& board, int col, int row) const;

    void OnFixedStep() override;

private:
    float pulseFactor;
};

} // namespace flonk
