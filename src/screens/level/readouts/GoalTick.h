#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// The mark of a reached goal. It starts hidden, and pops when it appears.
class GoalTick : public Image {
public:
    explicit GoalTick(float side = 34);

    void SetReached(bool reached);
};

} // namespace flonk
