#pragma once

#include "engine/base/Callback.h"

namespace flonk {

class Item;

// A done-callback that an item keeps while it works. If the item is destroyed first, the callback runs then, after
// SubclassPreDestroy, so that the level never waits for a piece that has gone. It is a field of the item:
//
//     HeldCallback flyCallback{*this};
class HeldCallback {
public:
    explicit HeldCallback(Item& owner);
    HeldCallback(const HeldCallback&) = delete;
    HeldCallback& operator=(const HeldCallback&) = delete;

    // A callback that is already held stays, and runs first.
    void Hold(VoidDelegate done);

    // Calls what is held, once.
    void Release() { Take()(); }

    // Hands the callback on uncalled.
    [[nodiscard]] VoidDelegate Take();

    // True from Hold to Release, for an empty callback too.
    bool IsHeld() const { return isHeld; }

    // True when what is held is more than an empty callback.
    bool HasCall() const { return isHeld && callback; }

private:
    Item& owner;
    VoidDelegate callback;
    bool isHeld = false;
};

} // namespace flonk
