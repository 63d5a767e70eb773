#pragma once

#include "engine/scene/Time.h"
#include "hub/GameManager.h"

namespace flonk {

// The rest that a device needs after a shot. Quick shots tire it, so that two devices cannot keep each other firing,
// and only more than a few seconds after a cooldown ended count as rest. A move ends the cooldown as if it had ended
// when the game began, so a shot in the game's first seconds still finds the device tired, move or none.
class Cooldown {
public:
    bool IsCooling() const { return !Time::IsReached(endTime); }

    void Start() {
        deltaTime = Time::HasPassed(endTime, resetTime) ? baseDeltaTime : deltaTime * fatigueFactor;
        endTime = Time::Now() + deltaTime / GameManager::GetSpeed();
    }

    // A move lets the device fire again at once; how tired it is stays as it was.
    void End() { endTime = 0; }

private:
    static constexpr float baseDeltaTime = 0.5f;
    static constexpr float resetTime = 3;
    static constexpr float fatigueFactor = 1.4f;

    double endTime = 0;
    float deltaTime = baseDeltaTime;
};

} // namespace flonk
