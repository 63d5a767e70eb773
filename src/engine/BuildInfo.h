#pragma once

#include <string>

namespace flonk::BuildInfo {

std::string Version();

// The folder of baked assets: share/flonk beside the program or one folder above it, where it was installed, else
// the build's own.
std::string AssetFolder();

// The checkout that this program was built from, for tests and tools that read or write sources.
std::string SourceFolder();

} // namespace flonk::BuildInfo
