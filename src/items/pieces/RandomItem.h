#pragma once

#include "items/Item.h"
#include "items/ItemLooks.h"

namespace flonk {

// The editor's marker for an item whose colour is drawn when the level starts. Its `color` holds that item's flavour.
class RandomItem : public Item {
public:
    // One for each kind that is made in a colour: the colour is drawn in play.
    static std::vector<ItemLook> GetLooks();
    RandomItem() : Item("randomitem") {}

    bool IsMatchable() const override { return false; }
    bool IsZappable() const override { return false; }
    bool IsShufflable() const override { return false; }
    bool IsIndestructible() const override { return true; }

protected:
    void InitColor() override;
};

} // namespace flonk
