#pragma once

#include <utility>

#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

namespace flonk {

class Spot;

// One entry of an item's own move queue. A held move waits at the head of the queue until the board releases it, so
// the item and the board share it through a shared_ptr.
struct ItemMove {
    float targetX = 0;
    float targetY = 0;
    Ref<Spot> spot;
    VoidDelegate preMoveCallback;
    VoidDelegate postMoveCallback;
    bool hold = false;
    VoidDelegate holdCallback;
    double timestamp = Time::Now();

    void ClearHold() {
        hold = false;
        std::exchange(holdCallback, {})();
    }
};

} // namespace flonk
