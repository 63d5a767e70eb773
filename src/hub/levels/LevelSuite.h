#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/levels/LevelData.h"
#include "hub/levels/LevelExtraData.h"

namespace flonk {

// A built-in chapter as it lies under assets/Levels.
struct LevelSuiteSO {
    std::string title;
    unsigned firstLevelNumber = 1;
    std::string completionResult;
    std::string completionAddlInfo;
    std::vector<LevelData> levels;
    std::vector<LevelExtraData> levelExtras;

    void Fields(FieldVisitor& field);
};

// A numbered run of levels: a chapter, the player's own levels, or a page of shared ones. Lookups give none for a
// level that is not there.
struct LevelSuite {
    std::string title;
    unsigned firstLevelNumber = 1;
    unsigned totalLevelCount = 0;   // of the whole shared chapter that this is a page of
    std::string completionResult;   // "unlock", "reward" or empty
    std::string completionAddlInfo; // the reward's prize names, joined with ","
    std::vector<std::shared_ptr<LevelData>> levels;
    std::vector<LevelExtraData> levelExtras;
    std::string refreshTimestamp; // never stored

    const std::string& GetTitle() const { return title; }
    unsigned GetFirstLevelNumber() const { return firstLevelNumber; }
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
    std::shared_ptr<LevelData> GetLevelDataByIndex(int levelIndex) const;
    std::shared_ptr<LevelData> GetLevelDataByNumber(unsigned levelNumber) const;
    std::shared_ptr<LevelData> GetLevelDataById(const std::string& levelId) const;
    const LevelExtraData* GetLevelExtraData(const std::string& levelId) const;

    // Each stores a copy and writes the player's level file at once.
    void UpdateLevelData(int levelIndex, const LevelData& newLevelData);
    void InsertLevelData(int levelIndex, const LevelData& newLevelData);
    void DeleteLevelData(int levelIndex);
    void SaveLevelData() const;

    static std::string GetNewLevelId();

    // Brings every level up to date.
    void Combobulate();

    void ConvertFromDataAsset(LevelSuiteSO asset);
    LevelSuiteSO ConvertToDataAsset() const;

    void Fields(FieldVisitor& field);
};

} // namespace flonk
