#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "items/Item.h"

namespace flonk {

// The star. Nothing zaps it: the player collects it by letting it fall out of the bottom row. A star that its level
// gives a colour wears the theme's picture of that colour.
class DroppableItem : public Item {
public:
    DroppableItem() : Item("staritem") { spriteRenderer->sprite = Sprite("items/staritem"); }

    bool IsMatchable() const override { return false; }
    bool IsZappable() const override { return false; }
    bool IsShufflable() const override { return false; }
    bool IsIndestructible() const override { return true; }
    bool IsDroppable() const override { return true; }
    int GetZapScoreValue() const override { return 5000; }
};

} // namespace flonk
