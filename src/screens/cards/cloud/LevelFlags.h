#pragma once

#include <string>

namespace flonk {

// What a player can report about a shared level.
struct LevelFlags {
    bool brokenLevel = false;
    bool naughtyLevel = false;
    bool naughtyPlayer = false;

    // From the player's record of shared levels, and into it under the present time.
    static LevelFlags Load(const std::string& levelId);
    void Store(const std::string& levelId) const;

    bool Any() const { return brokenLevel || naughtyLevel || naughtyPlayer; }
    bool operator==(const LevelFlags&) const = default;
};

} // namespace flonk
