#pragma once

#include <string>
#include <vector>

namespace flonk {

// The prizes of which one is drawn for the first win over the zapbot at a skill level.
std::vector<std::string> GetVersusPrizeNames(const std::string& skillLevel);

} // namespace flonk
