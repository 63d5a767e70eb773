#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/levels/LevelData.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {

// The suites under assets/Levels, by name ("LevelSuiteMC001"...), in order.
std::vector<std::string> ShippedSuiteNames();

// A shipped suite as the game reads it, or an empty one.
LevelSuite LoadShippedSuite(const std::string& name);

// Every level of every shipped suite, in the order of the suites.
std::vector<std::shared_ptr<LevelData>> AllShippedLevels();

} // namespace flonk
