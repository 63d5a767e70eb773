#pragma once

#include "engine/platform/DateTime.h"

// What concerns all five timed events.
namespace flonk::TimedEvents {

// Lets each choose its occurrence for that universal time: the device's at first, the server's once it is known.
void UpdateOfficialTimestamp(DateTime time);

// Whether the levels now open are the featured shared ones: the only shared levels that count for prizes.
bool IsFeaturedChapter(const std::string& dataSource);

} // namespace flonk::TimedEvents
