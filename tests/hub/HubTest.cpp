/*
 * Sets up a small set of chapters in place of the shipped levels and gives hub tests shortcuts
 * over GameManager. The constructor writes the assets before a test body runs, so chapters opened
 * there come from these files. The other methods act on whichever suite is current at the time of
 * the call.
 */
#include "hub/HubTest.h"

#include "engine/scene/FrameClock.h"
#include "engine/scene/Stage.h"
#include "hub/SceneNames.h"

namespace flonk {
namespace {

std::string Chapter(const std::string& name, unsigned firstLevelNumber, const std::string& gameMode = "") {
    LevelSuiteSO suite{.title = name + " chapter", .firstLevelNumber = firstLevelNumber};
    // Numbers run on across chapters: "main" from 4 gives main4, main5 and main6, following the
    // main3 that ends the chapter before.
    for (unsigned number = firstLevelNumber; number < firstLevelNumber + 3; ++number)
        suite.levels.push_back({.levelId = name + std::to_string(number), .gameMode = gameMode});
    return ToJson(suite);
}

} // namespace

HubTest::HubTest() {
    HideShippedAssets("Levels");
    WriteAsset("Levels/LevelSuiteMC001.json", Chapter("main", 1));
    WriteAsset("Levels/LevelSuiteMC002.json", Chapter("main", 4));
    WriteAsset("Levels/LevelSuiteMC003.json", Chapter("main", 7));
    WriteAsset("Levels/LevelSuiteZR001.json", Chapter("rematch", 1, "versus"));
    WriteAsset("Levels/LevelSuiteZL001.json", Chapter("race", 1, "versus"));
}

std::vector<std::string> HubTest::CurrentLevelIds() {
    std::vector<std::string> ids;
    for (const auto& level : GameManager::GetLevelSuite()->levels)
        ids.push_back(level->levelId);
    return ids;
}

void HubTest::SkipTime(double seconds) {
    FrameClock::BeginFrame(seconds);
}

void HubTest::Play(unsigned levelNumber, const std::string& result, unsigned score, unsigned usedMoveCount) {
    // Must come first, because BeginLevelTry changes the scene at once and would otherwise build a
    // real one.
    UseEmptyScenes();
    GameManager::BeginLevelTry(levelNumber, SceneChange::AtOnce);
    // The id is read only after BeginLevelTry has made the level current.
    LevelTrySpec levelTry(GameManager::GetLevelDataSource(), GameManager::GetLevelData()->levelId, result);
    levelTry.score = score;
    levelTry.usedMoveCount = usedMoveCount;
    levelTry.totalTime = 30;
    GameManager::LogLevelTry(levelTry);
}

void HubTest::UseEmptyScenes() {
    for (const char* name : {sceneNames::home, sceneNames::level, sceneNames::editor})
        Stage::Register(name, {});
}

} // namespace flonk
