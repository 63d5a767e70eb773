#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Item;

// The side of a piece that catches zapped items: a ghost blocker, a fill gun or a trolley. Of each kind only those
// with the lowest activation number on the board are awake.
class Chargeable {
public:
    // True if it takes the item, and with it the duty to call `done`.
    virtual bool ConsumeZappedItem(Ref<Item> item, VoidDelegate done) = 0;

    virtual unsigned GetActivationSeq() const { return 0; }
    virtual void TransitionToDormant() {}
    virtual void TransitionToActive() {}

protected:
    ~Chargeable() = default;
};

} // namespace flonk
