/*
 * Registers itself with its owner and keeps a single callback, chaining any later one behind it.
 */
#include "items/shared/HeldCallback.h"

#include "items/Item.h"

namespace flonk {

HeldCallback::HeldCallback(Item& owner) : owner(owner) {
    owner.heldCallbacks.push_back(this);
}

void HeldCallback::Hold(VoidDelegate done) {
    // Too late to hold anything for a destroyed item, so the callback runs at once.
    if (owner.isPreDestroyed)
        return done();
    VoidDelegate earlier = Take();
    if (!earlier)
        callback = std::move(done);
    else if (!done)
        callback = std::move(earlier);
    else
        callback = [earlier = std::move(earlier), done = std::move(done)] {
            earlier();
            done();
        };
    // Set last, because Take above has cleared it.
    isHeld = true;
}

VoidDelegate HeldCallback::Take() {
    isHeld = false;
    // Emptied before the caller runs it, so a callback may call Hold again without being lost or
    // repeated.
    return std::exchange(callback, {});
}

} // namespace flonk
