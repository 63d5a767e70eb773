#pragma once

#include <string>

namespace flonk {

// Opens a window, either bare or the whole game up to its first picture of home, and prints one line: the seconds
// since launchedAt (a Unix time, taken just before the program was started), the most memory the process has held,
// and the processor time it has used, which a busy machine inflates less.
int MeasureStartup(const std::string& what, double launchedAt);

} // namespace flonk
