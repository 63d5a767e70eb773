#pragma once

#include "engine/platform/DateTime.h"

// What concerns all five timed events.
namespace flonk::TimedEvents {

// Lets each choose its occurrence for that universal time: the device's at first, the server's once it is known.
void UpdateOfficialTimestamp(DateTime time);

// After a won try has been logged: a first win earns a pick on the prize grid and a climb of the prize ladder.
void CountVictoryForPrizeEvents();

// Whether the levels now open are the featured shared ones: the only shared levels that count for prizes.
bool IsFeaturedChapter(const std::string& dataSource);

} // namespace flonk::TimedEvents
