#pragma once

#include "items/Item.h"

namespace flonk {

// A loose piece that takes no part in matches, but is zapped by each one beside it. It falls and can be dragged, and
// a shuffle leaves it where it is.
class BystanderItem : public Item {
public:
    using Item::Item;

    bool IsMatchable() const override { return false; }
    bool IsShufflable() const override { return false; }
    bool IsMatchListener() const override { return true; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    // It keeps its own picture, whatever colour its record gives it.
    void InitColor() override {}
};

} // namespace flonk
