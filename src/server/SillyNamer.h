#pragma once

#include <string>

namespace flonk::SillyNamer {

// Three random lowercase words, such as "grumpy walrus fiesta": the title of a level that has none yet.
std::string GetComboName();

} // namespace flonk::SillyNamer
