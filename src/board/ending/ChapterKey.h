#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hub/levels/LevelExtraData.h"

namespace flonk {

class IBoardProtocol;

// Some levels of the main chapters hold a key, which a win earns when the level's bonus goal is reached too.
namespace ChapterKey {

// Whether the host's level holds a key that the player still needs.
bool CanBeEarned(const IBoardProtocol& host);
void MarkEarned(const std::string& levelId);

// The level's bonus goal and minigame; none when it has no record, or one that cannot be read.
std::optional<ChapterKeyLevelExtraConfigSpec> ReadConfig(const std::string& levelId, std::string_view reader);

} // namespace ChapterKey
} // namespace flonk
