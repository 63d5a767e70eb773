#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace flonk {

// The wave by which pieces blink: it rises from 0 to 1 in 1 / rate seconds of game time, and falls back in as many.
inline float Pulse(float rate) {
    return PingPong(static_cast<float>(std::fmod(Time::Now() * rate, 2)), 1);
}

} // namespace flonk
