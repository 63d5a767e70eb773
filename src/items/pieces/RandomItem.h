#pragma once

#include "items/Item.h"

namespace flonk {

// The editor's marker for an item whose colour is drawn when the level starts. Its `color` holds that item's flavour.
class RandomItem : public Item {
public:
    RandomItem() : Item("randomitem") {}

    bool IsMatchable() const override { return false; }
    bool IsZappable() const override { return false; }
    bool IsShufflable() const override { return false; }
    bool IsIndestructible() const override { return true; }

protected:
    void InitColor() override;
};

} // namespace flonk
