/*
 * Decides whether a level's key can still be earned, records it as earned and reads the level's
 * key settings. The level suite supplies the extra data, while the player's data remembers which
 * keys are complete, by flavor and level id. CanBeEarned therefore turns false for a level once
 * MarkEarned has been recorded for it.
 */
#include "board/ending/ChapterKey.h"

#include "board/IBoardProtocol.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk::ChapterKey {
namespace {

constexpr char keyFlavor[] = "chapterkey";

// Null when there is no suite or the suite has no record for the level, so callers test the result
// before use.
const LevelExtraData* FindExtraData(const std::string& levelId) {
    const auto suite = GameManager::GetLevelSuite();
    return suite ? suite->GetLevelExtraData(levelId) : nullptr;
}

} // namespace

bool CanBeEarned(const IBoardProtocol& host) {
    if (!host.TrackVictoryDefeat() || host.GetLevelDataSourceName() != levelSources::mainChapters)
        return false;
    const LevelExtraData* extra = FindExtraData(host.GetLevelId());
    return extra && extra->flavor == keyFlavor && !GameManager::IsInfiniKeysEnabled() &&
           !GameManager::GetPlayerDataManager().IsUnlockableComplete(keyFlavor, host.GetLevelId());
}

void MarkEarned(const std::string& levelId) {
    GameManager::GetPlayerDataManager().SetUnlockableIsComplete(keyFlavor, levelId);
}

std::optional<ChapterKeyLevelExtraConfigSpec> ReadConfig(const std::string& levelId, std::string_view reader) {
    const LevelExtraData* extra = FindExtraData(levelId);
    if (!extra)
        return {};
    ChapterKeyLevelExtraConfigSpec config;
    std::string error;
    // A failed read drops the partly filled config and only logs the error.
    if (FromJson(extra->config, config, error))
        return config;
    Log("{} extraConfigSpec FromJson threw exception: {}", reader, error);
    return {};
}

} // namespace flonk::ChapterKey
