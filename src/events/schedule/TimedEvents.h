#pragma once

#include "engine/platform/DateTime.h"

// What concerns all five timed events.
namespace flonk::TimedEvents {

// Reads the five calendars on other threads while the window opens, for the hub to take when it is built; without
// this, each manager reads its own. The folders and kinds of spec must be those that the managers load.
void StartReadingCalendar();

// Lets each choose its occurrence for that universal time: the device's at first, the server's once it is known.
void UpdateOfficialTimestamp(DateTime time);

// After a won try has been logged: a first win earns a pick on the prize grid and a climb of the prize ladder.
void CountVictoryForPrizeEvents();

// Whether the levels now open are the featured shared ones: the only shared levels that count for prizes.
bool IsFeaturedChapter(const std::string& dataSource);

} // namespace flonk::TimedEvents
