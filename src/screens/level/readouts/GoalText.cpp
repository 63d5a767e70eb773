/*
 * Words a goal's progress, with the value capped at the target.
 */
#include "screens/level/readouts/GoalText.h"

#include <algorithm>

#include "foundation/utils/Utils.h"
#include "hub/language/Localize.h"

namespace flonk {

std::string GoalCountText(unsigned value, unsigned target) {
    return Utils::GetUintString(std::min(value, target)) + " " + Localize("of") + " " + Utils::GetUintString(target);
}

// Without the cap, 34 of 30 would wrap below zero; with it, the result is "0 to go".
std::string GoalToGoText(unsigned value, unsigned target) {
    return Utils::GetUintString(target - std::min(value, target)) + " " + Localize("to go");
}

} // namespace flonk
