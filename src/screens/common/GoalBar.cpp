/*
 * Clamps progress to a goal and marks the moment it is reached.
 */
#include "screens/common/GoalBar.h"

#include "hub/GameManager.h"

namespace flonk {

void GoalBar::Init(unsigned initGoalValue) {
    goalValue = initGoalValue;
    UpdateValue(0);
    SkipAnimation();
}

void GoalBar::UpdateValue(unsigned newValue) {
    if (goalValue == 0)
        return;
    // With a goal of 20, 25 is stored as 20; a later 30 leaves the value unchanged, so the chime
    // doesn't repeat.
    const unsigned oldValue = std::exchange(currValue, std::min(newValue, goalValue));
    SetFraction(static_cast<float>(currValue) / static_cast<float>(goalValue));
    if (currValue == oldValue || !GoalReached())
        return;
    SetColor(reachedColor);
    if (soundAudioSource)
        GameManager::PlaySound("goal1", soundAudioSource);
}

} // namespace flonk
