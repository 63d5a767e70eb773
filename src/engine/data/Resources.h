#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

// The game's read-only assets, found by their path below the assets folder ("Powerups/hzap").
// Nothing is read until it is asked for and nothing is kept: every load gives a record of its own.
namespace flonk::Resources {

// Lays a folder of the same shape over the assets: its files hide those of the same path, and its
// folders list together with theirs. The latest overlay wins. Overlays end at a reset.
void AddOverlay(std::string folder);
// Until the next reset, this folder holds only what the overlays put there.
void HideShipped(std::string folder);

// Where the file (named with its extension) is on disk, if it exists.
std::optional<std::string> Locate(std::string_view file);
// The whole of the file (named with its extension), if it exists.
std::optional<std::string> LoadText(std::string_view file);
// The names, without folder and extension, of the folder's files of that kind, in name order.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

namespace detail {
bool Read(std::string_view path, flonk::detail::VisitFunction visit, void* record);
}

// The data asset `path`.json. A missing one gives null; a malformed one gives null and logs an error.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    auto record = std::make_shared<T>();
    return detail::Read(path, flonk::detail::VisitErased<T>, record.get()) ? record : nullptr;
}

// Every readable data asset of the folder, in name order.
template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> records;
    for (const std::string& name : List(folder)) {
        if (auto record = Load<T>(std::string(folder) + '/' + name))
            records.push_back(std::move(record));
    }
    return records;
}

} // namespace flonk::Resources
