#pragma once

#include "kit/Bar.h"

namespace flonk {

// The moves that are left, as a bar whose colour warns when they are few.
class MovesBar : public Bar {
public:
    MovesBar();

    void Init(unsigned initTotalMoves);
    void UpdateRemainingMoves(unsigned newRemainingMoves);

private:
    unsigned totalMoves = 0;
};

} // namespace flonk
