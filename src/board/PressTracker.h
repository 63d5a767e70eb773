#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace flonk {

// Tells a tap from a long press and from a drag, for the parts of the board that take the pointer.
class PressTracker {
public:
    static constexpr float longPressDeltaTime = 0.5f;
    static constexpr float dragThreshhold = 0.35f;

    void Begin(Vec2 world) {
        pressStartTime = Time::Now();
        beginTouchPos = world;
    }

    bool IsDrag(Vec2 world) const { return IsPending() && HasTravelled(world); }

    // Each of these ends the press when it answers true.
    bool TakeTap(Vec2 world) { return !IsLong() && TakeStillPress(world); }
    bool TakeLongPress(Vec2 world) { return IsLong() && TakeStillPress(world); }
    bool TakeStillPress(Vec2 world) {
        if (!IsPending() || HasTravelled(world))
            return false;
        pressStartTime = 0;
        return true;
    }

private:
    bool IsPending() const { return pressStartTime > 0; }
    bool IsLong() const { return Time::HasPassed(pressStartTime, longPressDeltaTime); }
    bool HasTravelled(Vec2 world) const {
        const Vec2 travel = world - beginTouchPos;
        return std::max(std::abs(travel.x), std::abs(travel.y)) >= dragThreshhold;
    }

    double pressStartTime = 0;
    Vec2 beginTouchPos;
};

} // namespace flonk
