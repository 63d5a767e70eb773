#pragma once

#include <string>

namespace flonk {

class TimedEventManager;

// What an event's home button says of its time: "3 days left", or "coming in 5 hours" before it starts. A `tail`
// follows the time left, after the separator.
std::string EventTimerText(const TimedEventManager& event, const std::string& tail = {});

} // namespace flonk
