#pragma once

#include <string>

namespace flonk {

// The two ways to word the progress toward a goal: "21 of 30" and "9 to go".
std::string GoalCountText(unsigned value, unsigned target);
std::string GoalToGoText(unsigned value, unsigned target);

} // namespace flonk
