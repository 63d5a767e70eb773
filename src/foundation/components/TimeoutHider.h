#pragma once

#include "engine/scene/Node.h"

namespace flonk {

// Hides its parent a while after each showing.
class TimeoutHider : public Node {
public:
    explicit TimeoutHider(float deltaSeconds = 3) : deltaSeconds(deltaSeconds) {}

    void OnShown() override {
        // A timeout left from an earlier showing would cut this one short.
        CancelCalls("Hide");
        CallAfter("Hide", deltaSeconds, [this] { Parent()->SetActive(false); });
    }

    float deltaSeconds;
};

} // namespace flonk
