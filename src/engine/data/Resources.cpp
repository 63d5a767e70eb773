/*
 * Finds asset files by searching several folders and reads them. Candidates turns a path into
 * places on disk; Locate takes the first that is a file, whereas List merges them all. Load in the
 * header reaches detail::Read, which gets its text from LoadText and parses it into the caller's
 * record. The overlays and hidden folders are shared state that steers each of these until a
 * reset.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/platform/Files.h"

namespace flonk::Resources {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> overlays;
std::vector<std::string> hiddenFolders;

const OnReset reset([] {
    overlays.clear();
    hiddenFolders.clear();
});

// Some names come from level files, and so from other players.
bool StaysInside(const fs::path& path) {
    // Joining an absolute path to a folder would replace the folder, and a ".." step could climb
    // out of it.
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

bool IsHidden(std::string_view path) {
    // The added slash keeps similar names apart: hiding "Maps" covers "Maps/a" but not
    // "MapsOld/a".
    return std::ranges::any_of(
        hiddenFolders, [path](const std::string& folder) { return path == folder || path.starts_with(folder + '/'); });
}

// The places where the path may be, the one that wins first.
std::vector<fs::path> Candidates(std::string_view path) {
    std::vector<fs::path> candidates;
    // A refused path has no candidates, so to callers it looks like a missing file.
    if (!StaysInside(path))
        return candidates;
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay)
        candidates.push_back(fs::path(*overlay) / path);
    if (!IsHidden(path))
        candidates.push_back(fs::path(BuildInfo::AssetFolder()) / path);
    return candidates;
}

} // namespace

void AddOverlay(std::string folder) {
    overlays.push_back(std::move(folder));
}

void HideShipped(std::string folder) {
    hiddenFolders.push_back(std::move(folder));
}

std::optional<std::string> Locate(std::string_view file) {
    std::error_code ignored;
    for (const fs::path& candidate : Candidates(file)) {
        // With the error code, a candidate that cannot be examined counts as no file instead of
        // throwing.
        if (fs::is_regular_file(candidate, ignored))
            return candidate.string();
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view file) {
    const auto path = Locate(file);
    return path ? std::optional(Files::Read(*path)) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set gives the name order and merges a name that several candidates hold.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& candidate : Candidates(folder)) {
        // A folder that cannot be opened gives an empty walk, so an overlay need not contain every
        // folder.
        for (const fs::directory_entry& entry : fs::directory_iterator(candidate, ignored)) {
            if (entry.path().extension() == extension)
                names.insert(entry.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

bool detail::Read(std::string_view path, flonk::detail::VisitFunction visit, void* record) {
    const auto text = LoadText(std::string(path) + ".json");
    if (!text)
        return false;
    std::string error;
    if (flonk::detail::ReadJson(*text, visit, record, error))
        return true;
    LogError("Resources.Load cannot read {}: {}", path, error);
    return false;
}

} // namespace flonk::Resources
