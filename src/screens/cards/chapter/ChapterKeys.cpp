/*
 * Tells whether a level carries a chapter key and whether that key is earned, and picks the sprite
 * to match.
 */
#include "screens/cards/chapter/ChapterKeys.h"

#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {

// A level without extra data has no key.
bool HasChapterKey(const LevelSuite& suite, const std::string& levelId) {
    const LevelExtraData* extra = suite.GetLevelExtraData(levelId);
    return extra && extra->flavor == "chapterkey";
}

// The unlock-all switch is tested first, so the player's record doesn't matter while it is on.
bool IsChapterKeyEarned(const std::string& levelId) {
    return GameManager::IsInfiniKeysEnabled() ||
           GameManager::GetPlayerDataManager().IsUnlockableComplete("chapterkey", levelId);
}

Sprite KeySprite(bool isEarned) {
    return Sprite(isEarned ? "home/keygold" : "home/keygray");
}

} // namespace flonk
