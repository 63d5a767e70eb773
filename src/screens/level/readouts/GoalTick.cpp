/*
 * A green image with a check inside, switched on and off by its active state.
 */
#include "screens/level/readouts/GoalTick.h"

#include "kit/Chuff.h"
#include "kit/Icon.h"
#include "kit/Palette.h"

namespace flonk {

GoalTick::GoalTick(float side) : Image(palette::green, side / 2) {
    SetSize({side, side});
    Add<Image>("checkImage", Icon("check"))->Fill(side / 5);
    SetActive(false);
}

void GoalTick::SetReached(bool reached) {
    // Repeated calls with the same state stop here, so the pop plays only on appearing.
    if (reached == IsActive())
        return;
    SetActive(reached);
    if (reached)
        Chuff(*this);
}

} // namespace flonk
