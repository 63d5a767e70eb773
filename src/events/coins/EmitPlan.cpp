/*
 * Plans one coin ahead: the constructor sets the first due move, and TakeDueCoin hands out a coin
 * and then picks a move for the next one, counted from the start of the following interval.
 */
#include "events/coins/EmitPlan.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace flonk {

EmitPlan::EmitPlan(const Rules& rules, unsigned bankedCount, unsigned maxCount, int remainingMoveCount)
    : minEmitMoveInterval(rules.minEmitMoveInterval) {
    // This also keeps the unsigned subtraction from wrapping and the divisor above 0.
    if (bankedCount >= maxCount)
        return;
    emitRemainingCount = static_cast<int>(maxCount - bankedCount);
    emitMoveInterval = bankedCount == 0 ? rules.usualInterval
                                        : std::min(remainingMoveCount / emitRemainingCount, rules.maxEmitMoveInterval);
    nextEmitMove = Random::Int(minEmitMoveInterval, emitMoveInterval);
    nextEmitInterval = emitMoveInterval;
}

bool EmitPlan::TakeDueCoin(int usedMoveCount, int remainingMoveCount) {
    if (emitRemainingCount == 0 || usedMoveCount < nextEmitMove)
        return false;
    int offset = Random::Int(usedMoveCount < nextEmitInterval ? 0 : minEmitMoveInterval, emitMoveInterval);

    // The last coin comes early enough to be collected.
    const int limit = usedMoveCount + remainingMoveCount - minEmitMoveInterval - nextEmitInterval;
    // The count still includes the coin being given, so 2 means that the next is the last. With 10
    // moves used, 8 left, a minimum of 2 and the next interval at 12, limit is 4, so that coin is
    // due by move 16.
    if (emitRemainingCount == 2 && limit >= 0 && offset > limit)
        offset = std::max(limit, 1);

    --emitRemainingCount;
    nextEmitMove = nextEmitInterval + offset;
    nextEmitInterval += emitMoveInterval;
    return true;
}

} // namespace flonk
