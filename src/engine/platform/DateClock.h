#pragma once

#include "engine/platform/DateTime.h"

// Where the date comes from: the system's clock, or a virtual one that moves with Time::Real().
// A reset goes back to the system's.
namespace flonk::DateClock {

// From now on the date runs on from `utc`, in a zone that many minutes ahead of universal time.
void SetVirtual(DateTime utc, int zoneMinutes = 0);

DateTime Universal();
DateTime Local();

} // namespace flonk::DateClock
