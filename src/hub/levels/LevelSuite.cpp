/*
 * Looks levels up in a suite, edits them, and turns the suite to and from its asset form. Look-ups
 * by number and the check before an update or a delete go through GetLevelDataByIndex, which holds
 * the bounds test. An edit changes `levels` in memory first and then calls SaveLevelData, which
 * writes only while the player's own levels are the library's current source. A look-up gives the
 * suite's own level, not a copy, so changes made through it show in the suite.
 */
#include "hub/levels/LevelSuite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Crypto.h"
#include "engine/data/Json.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"

namespace flonk {

namespace {

// A suite always has a list of levels, though it may be empty.
bool CheckIndex(const LevelSuite& suite, int levelIndex, const char* operation) {
    if (suite.GetLevelDataByIndex(levelIndex))
        return true;
    Log("***error: LevelSuite.{} invalid level index {}", operation, levelIndex);
    return false;
}

} // namespace

std::shared_ptr<LevelData> LevelSuite::GetLevelDataByIndex(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < GetLevelCount() ? levels[levelIndex] : nullptr;
}

std::shared_ptr<LevelData> LevelSuite::GetLevelDataByNumber(unsigned levelNumber) const {
    // Without this test the unsigned subtraction would wrap round. With firstLevelNumber 11,
    // number 13 gives index 2 and number 10 stops here.
    if (levelNumber < firstLevelNumber)
        return nullptr;
    return GetLevelDataByIndex(static_cast<int>(levelNumber - firstLevelNumber));
}

std::shared_ptr<LevelData> LevelSuite::GetLevelDataById(const std::string& levelId) const {
    // The search reads the id through each pointer, so `levels` must hold no null. Of two levels
    // with one id, the first is found.
    const auto found = std::ranges::find(levels, levelId, &LevelData::levelId);
    return found == levels.end() ? nullptr : *found;
}

// The result points into `levelExtras`, so it is good only until that list changes or the suite
// goes.
const LevelExtraData* LevelSuite::GetLevelExtraData(const std::string& levelId) const {
    const auto found = std::ranges::find(levelExtras, levelId, &LevelExtraData::levelId);
    return found == levelExtras.end() ? nullptr : &*found;
}

void LevelSuite::UpdateLevelData(int levelIndex, const LevelData& newLevelData) {
    if (!CheckIndex(*this, levelIndex, "UpdateLevelData"))
        return;
    // A new object takes the slot, so whoever still holds the old pointer keeps the old level.
    levels[levelIndex] = newLevelData.Clone();
    SaveLevelData();
}

void LevelSuite::InsertLevelData(int levelIndex, const LevelData& newLevelData) {
    // An index out of range is clamped here, not refused: with 5 levels, -1 inserts at the front
    // and 9 appends.
    levels.insert(levels.begin() + std::clamp(levelIndex, 0, GetLevelCount()), newLevelData.Clone());
    SaveLevelData();
}

void LevelSuite::DeleteLevelData(int levelIndex) {
    if (!CheckIndex(*this, levelIndex, "DeleteLevelData"))
        return;
    levels.erase(levels.begin() + levelIndex);
    SaveLevelData();
}

void LevelSuite::SaveLevelData() const {
    const LevelDataManager& library = GameManager::GetLevelDataManager();
    // A suite does not record its own source, so the library's current one decides. In any other
    // source an edit stays in memory.
    if (library.GetLevelDataSource() == levelSources::player)
        library.SavePlayerLevelSuite();
    else
        Log("LevelSuite.SaveLevelData called for non-player dataset, aborting");
}

std::string LevelSuite::GetNewLevelId() {
    return Crypto::NewUuid();
}

void LevelSuite::Combobulate() {
    for (const auto& level : levels)
        level->Combobulate();
}

// The asset comes by value so that its texts and levels can be moved out. `totalLevelCount` and
// `refreshTimestamp` have no counterpart there and keep their old values.
void LevelSuite::ConvertFromDataAsset(LevelSuiteSO asset) {
    title = std::move(asset.title);
    firstLevelNumber = asset.firstLevelNumber;
    completionResult = std::move(asset.completionResult);
    completionAddlInfo = std::move(asset.completionAddlInfo);
    levelExtras = std::move(asset.levelExtras);
    levels.clear();
    for (LevelData& level : asset.levels)
        levels.push_back(std::make_shared<LevelData>(std::move(level)));
}

LevelSuiteSO LevelSuite::ConvertToDataAsset() const {
    // Filled by position, so the order must match LevelSuiteSO's members. The empty braces are
    // `levels`, which are copied one by one below since the asset holds them by value.
    LevelSuiteSO asset{title, firstLevelNumber, completionResult, completionAddlInfo, {}, levelExtras};
    for (const auto& level : levels)
        asset.levels.push_back(*level);
    return asset;
}

void LevelSuite::Fields(FieldVisitor& field) {
    field("title", title);
    field("firstLevelNumber", firstLevelNumber);
    field("totalLevelCount", totalLevelCount);
    field("completionResult", completionResult);
    field("completionAddlInfo", completionAddlInfo);
    field("levels", levels);
    field("levelExtras", levelExtras);
}

void LevelSuiteSO::Fields(FieldVisitor& field) {
    field("title", title);
    field("firstLevelNumber", firstLevelNumber);
    field("completionResult", completionResult);
    field("completionAddlInfo", completionAddlInfo);
    field("levels", levels);
    field("levelExtras", levelExtras);
}

} // namespace flonk
