#pragma once

#include <string>

namespace flonk::BuildInfo {

std::string Version();

// The folder of baked assets: the installed one beside the program if there is one, else the build's own.
std::string AssetFolder();

// The checkout that this program was built from, for tests and tools that read or write sources.
std::string SourceFolder();

} // namespace flonk::BuildInfo
