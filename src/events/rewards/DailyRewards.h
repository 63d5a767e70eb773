#pragma once

#include <array>
#include <string>

#include "engine/platform/DateTime.h"

// One prize for each calendar day of the server on which the player looks in, in endless weeks. A missed day is not
// counted, and does not break the week. `seq` is the number of rewards collected before.
namespace flonk::DailyRewards {

inline constexpr unsigned daysPerWeek = 7;

std::array<std::string, daysPerWeek> PrizesOfWeek(unsigned seq);

// Whether the server has ever told its date. The day on which it first does brings no reward.
bool HasBegun();
void Begin(DateTime serverTime);

bool IsDue(DateTime time);

// Pays the day's prize, and gives its `seq`.
unsigned Collect(DateTime serverTime);

} // namespace flonk::DailyRewards
