#pragma once

namespace flonk {

// Spreads the coins that a level still has to give over the moves of one try: one at a random move of each interval.
class EmitPlan {
public:
    struct Rules {
        int usualInterval;       // when the level has given nothing yet
        int minEmitMoveInterval; // the earliest move within an interval
        int maxEmitMoveInterval;
    };

    // A plan with nothing to give.
    EmitPlan() = default;
    EmitPlan(const Rules& rules, unsigned bankedCount, unsigned maxCount, int remainingMoveCount);

    // Whether a coin is due; if so it counts as given, and the next is planned.
    bool TakeDueCoin(int usedMoveCount, int remainingMoveCount);

private:
    int minEmitMoveInterval = 0;
    int emitRemainingCount = 0;
    int emitMoveInterval = 0;
    int nextEmitMove = 0;
    int nextEmitInterval = 0; // the move with which the next interval starts
};

} // namespace flonk
