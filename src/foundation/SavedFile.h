#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace flonk {

// One record kept in the data folder: its JSON text, encrypted, inside a string envelope.
// A file that cannot be read is moved aside rather than left for the next save to overwrite, so
// that a wrong setting never costs a player their progress.
//
// Saves go to the FileWriter, which seals and writes them off the main thread, in order, each
// synced and renamed into place; a newer save of a file replaces one not yet begun. Everything
// else here sees the newest save asked for, written or not.
class SavedFile {
public:
    // The temporary name is "temp" followed by the name, unless one is given.
    SavedFile(std::string name, std::string password, std::string temporaryName = {});

    std::string Path() const;
    bool Exists() const;
    // Drops the saves of this file not yet begun, and waits for the one under way.
    void Delete() const;
    // For a file that reads well but is not this player's.
    void MoveAside() const;

    // Hands the record to the writer. A write that fails is logged by the next call here, and
    // leaves the old file in place.
    template <class T>
    void Save(const T& record) const {
        SaveText(ToJson(record), false);
    }

    // For a save that the player is told about: waits until it is on disk, and throws if it failed,
    // leaving the old file in place.
    template <class T>
    void SaveAndWait(const T& record) const {
        SaveText(ToJson(record), true);
    }

    // Nothing if the file is missing or unreadable. A fault is logged as `reader` + " exception: "
    // and its description, where `reader` is, say, "PlayerDataManager.LoadPlayerData".
    template <class T>
    std::optional<T> Load(std::string_view reader) const {
        T record{};
        const auto parse = [&record](std::string_view json, std::string& error) {
            return FromJson(json, record, error);
        };
        if (!LoadText(reader, parse))
            return std::nullopt;
        return record;
    }

    // Waits until every save asked for is on disk, as the engine does when it stops.
    static void Flush();

private:
    using Parser = std::function<bool(std::string_view json, std::string& error)>;

    void SaveText(std::string json, bool waits) const;
    bool LoadText(std::string_view reader, const Parser& parse) const;

    std::string name;
    std::string password;
    std::string temporaryName;
};

} // namespace flonk
