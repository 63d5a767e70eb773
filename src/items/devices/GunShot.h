#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "items/shared/Sides.h"

namespace flonk {

class Board;
class Item;

// The cells that a gun's trigger fires over: from the gun to the edge on the opposite side, lowest first.
CellList GetLineOfFire(const Board& board, Cell gun, Side trigger);

// What happens along a shot, for the gun to show. The last step is always one of `onSpent` and `onCalledOff`.
struct GunShotSteps {
    VoidDelegate onLanded;
    VoidDelegate onSpent;
    VoidDelegate onCalledOff; // the level began to end while the pellets flew
    // The name of the delayed call that plays the trigger's sound, for a shot with pellet flavour and without.
    std::string_view customSoundCall = "PlayTriggerSound";
    std::string_view defaultSoundCall = "PlayTriggerSound";
};

// The gun squeezes, and sends pellets along the trigger's line. They zap what they hit or, if they have a flavour,
// turn what they can into items of it.
void FireGunShot(Item& gun, Side trigger, std::string pelletFlavor, GunShotSteps steps);

} // namespace flonk
