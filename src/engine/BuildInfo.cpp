/*
 * Reports the version, source folder and asset folder from build-time macros, looking for
 * installed assets first.
 */
#include "engine/BuildInfo.h"

#include <filesystem>

namespace flonk::BuildInfo {

std::string Version() {
    return FLONK_VERSION;
}

// Looked up once: the program does not move while it runs.
std::string AssetFolder() {
    static const std::string folder = [] {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
        // The program's own folder wins over its parent: for /opt/x/bin/game,
        // /opt/x/bin/share/flonk is tried before /opt/x/share/flonk.
        for (const auto& root : {program, program.parent_path()})
            if (std::filesystem::is_directory(root / "share/flonk", error))
                return (root / "share/flonk").string();
        return std::string(FLONK_BAKED_ASSETS);
    }();
    return folder;
}

std::string SourceFolder() {
    return FLONK_SOURCE;
}

} // namespace flonk::BuildInfo
