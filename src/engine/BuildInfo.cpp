#include "engine/BuildInfo.h"

#include <filesystem>

namespace flonk::BuildInfo {

std::string Version() {
    return FLONK_VERSION;
}

std::string AssetFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto installed = program.parent_path().parent_path() / "share/flonk";
    return std::filesystem::is_directory(installed, error) ? installed.string() : FLONK_BAKED_ASSETS;
}

std::string SourceFolder() {
    return FLONK_SOURCE;
}

} // namespace flonk::BuildInfo
