/*
 * Chooses which suite of levels is current, loads it from the assets or the player's file, and
 * exports levels for developers. SetLevelDataSource goes through LoadLevelSuite to
 * LoadCurrentSource, which branches on levelDataSource; the web branches may finish later, through
 * their callback. LoadLevelSuite raises latestLoad before it starts, and web replies compare that
 * count with the one they captured. Lookups of levels go through GetLevelSuite, which loads on
 * demand.
 */
#include "hub/levels/LevelDataManager.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/StringEnvelope.h"
#include "engine/data/Xml.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/SavedFile.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

// Loading, saving and deleting all take their file from here, so the name and pass cannot differ
// between them.
SavedFile PlayerLevelFile() {
    return {"levelsuiteplayer", Config::Get().playerLevelSuitePass};
}

// A level's id may come from another player, so only letters and digits reach a file's name.
std::string FileNameOf(std::string subject, const std::string& extension) {
    // The test for c > 127 keeps out bytes that std::isalnum might accept under some locales.
    // "my-level_7" becomes "mylevel7".
    std::erase_if(subject, [](unsigned char c) { return c > 127 || !std::isalnum(c); });
    return subject + extension;
}

// Gives the file's name.
std::string Export(const std::string& subject, const std::string& json) {
    // The time stamp goes through the same filter as the subject; the extension is added after it
    // and so keeps its dot.
    const std::string fileName = FileNameOf(subject + "ts" + Utils::GetLocalTimestamp(), ".json");
    Files::Write(Folders::Exports() + "/" + fileName, StringEnvelope::Wrap(json));
    return fileName;
}

// Takes the name as it stands, so callers pass one that is already filtered or fixed.
std::string ExportXml(const std::string& fileName, const std::string& xml) {
    Files::Write(Folders::Exports() + "/" + fileName, xml);
    return fileName;
}

} // namespace

void LevelDataManager::SetLevelDataSource(const std::string& newDataSource, VoidDelegate callback) {
    unsigned chapter = 1;
    // A source without chapters is not entered in the map and keeps chapter 1.
    if (const auto last = levelDataSourceChapterMap.find(newDataSource); last != levelDataSourceChapterMap.end())
        chapter = last->second;
    else if (GameManager::LevelDataSourceHasChapters(newDataSource))
        chapter = GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(newDataSource);
    SetLevelDataSource(newDataSource, chapter, std::move(callback));
}

void LevelDataManager::SetLevelDataSource(const std::string& newDataSource, unsigned newChapter,
                                          VoidDelegate callback) {
    // Choosing the same source and chapter again starts no load, so this callback can run before
    // the reply to an earlier web request has arrived.
    if (newDataSource == levelDataSource && newChapter == levelChapter) {
        callback();
        return;
    }
    levelDataSource = newDataSource;
    levelChapter = newChapter;
    if (GameManager::LevelDataSourceHasChapters(levelDataSource))
        levelDataSourceChapterMap[levelDataSource] = levelChapter;
    // Dropped rather than emptied: GetCloudLevelStats refills the map from a cached reply only
    // while the optional holds none.
    cloudLevelStatsMap.reset();
    LoadLevelSuite(std::move(callback));
}

void LevelDataManager::LoadLevelSuite(VoidDelegate callback) {
    // Raised before the load starts, so that the new request captures the new count and older ones
    // no longer match it.
    ++latestLoad;
    LoadCurrentSource(std::move(callback));
}

void LevelDataManager::LoadCurrentSource(VoidDelegate callback) {
    if (levelDataSource == levelSources::cloud) {
        // OpenCloudChapter goes back to page 0, so reloading this source also returns to the first
        // page.
        OpenCloudChapter(cloudChapterName.empty() ? "featured" : cloudChapterName, std::move(callback));
    } else if (levelDataSource == levelSources::special1) {
        LoadLevelSuiteFromWeb(std::move(callback));
    } else {
        if (levelDataSource == levelSources::player)
            LoadPlayerLevelSuite();
        else
            LoadLevelSuiteFromResources();
        callback();
    }
}

void LevelDataManager::LoadLevelSuiteFromResources() {
    // Set before the lookup, so that a missing asset leaves an empty suite instead of the previous
    // one, and GetLevelSuite does not try again.
    levelSuite = std::make_shared<LevelSuite>();
    const std::string assetName = GameManager::GetLevelChapterName(levelDataSource, levelChapter);
    const auto asset = assetName.empty() ? nullptr : Resources::Load<LevelSuiteSO>("Levels/" + assetName);
    if (!asset) {
        Log("LevelDataManager.LoadLevelSuiteFromResources found no suite for {} chapter {}",
            levelSources::KeyOf(levelDataSource), levelChapter);
        return;
    }
    levelSuite->ConvertFromDataAsset(std::move(*asset));
    levelSuite->Combobulate();
}

void LevelDataManager::LoadPlayerLevelSuite() {
    auto stored = PlayerLevelFile().Load<LevelSuite>("LevelDataManager.LoadPlayerLevelSuite");
    levelSuite = std::make_shared<LevelSuite>(std::move(stored).value_or(LevelSuite{.title = "your levels"}));
    levelSuite->Combobulate();
}

void LevelDataManager::SavePlayerLevelSuite() const {
    // The editor tells the player whether their level was kept.
    PlayerLevelFile().SaveAndWait(*levelSuite);
}

void LevelDataManager::ResetPlayerLevelSuiteAndDataSource() {
    PlayerLevelFile().Delete();
    levelDataSource = levelSources::mainChapters;
    levelChapter = 1;
    levelDataSourceChapterMap.clear();
    // Called directly, since SetLevelDataSource returns early when source and chapter are
    // unchanged and would then keep the old suite.
    LoadLevelSuite();
}

// This asks for the same suite as any load that is under way, so it does not supersede that load.
std::shared_ptr<LevelSuite> LevelDataManager::GetLevelSuite() {
    // Only a missing suite starts a load. While a web reply is pending, an earlier suite is still
    // returned if there is one; otherwise the result can be null.
    if (!levelSuite)
        LoadCurrentSource({});
    return levelSuite;
}

std::shared_ptr<LevelData> LevelDataManager::GetLevelData(unsigned levelNumber) {
    const auto suite = GetLevelSuite();
    return suite ? suite->GetLevelDataByNumber(levelNumber) : nullptr;
}

std::shared_ptr<LevelData> LevelDataManager::GetLevelData(const std::string& levelId) {
    const auto suite = GetLevelSuite();
    return suite ? suite->GetLevelDataById(levelId) : nullptr;
}

bool LevelDataManager::IsVersusLevel(const std::string& levelId) {
    return IsVersusLevel(GetLevelData(levelId));
}

bool LevelDataManager::IsVersusLevel(const std::shared_ptr<const LevelData>& levelData) {
    return levelData && levelData->IsVersus();
}

void LevelDataManager::SaveSingleLevelToJsonFile(const LevelData& levelData) {
    Log("level data saved to {}", Export("leveldataid" + levelData.levelId, ToJson(levelData)));
}

void LevelDataManager::SaveLevelSuiteToJsonFile() {
    const std::string subject = fmt::format("levelsuite{}{}", levelSources::KeyOf(levelDataSource), levelChapter);
    Log("level suite saved to {}", Export(subject, ToJson(GetLevelSuite())));
}

void LevelDataManager::SaveSingleLevelToXmlFile(const LevelData& levelData) {
    const std::string fileName =
        FileNameOf("leveldataid" + levelData.levelId + "ts" + Utils::GetLocalTimestamp(), ".xml");
    Log("level data saved to {}", ExportXml(fileName, ToXml("LevelData", levelData)));
}

void LevelDataManager::SaveLevelSuiteToXmlFile() {
    const auto suite = GetLevelSuite();
    // The name is fixed, so every export goes to the same file. A suite that has not arrived yet
    // is written as an empty one.
    Log("level suite saved to {}", ExportXml("levelsuitebeta.xml", ToXml("LevelSuite", suite ? *suite : LevelSuite{})));
}

void LevelDataManager::SaveSingleLevelToResourceFile(const LevelData&) {}

} // namespace flonk
