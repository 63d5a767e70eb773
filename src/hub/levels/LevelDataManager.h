#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"
#include "hub/levels/WebLevelSuiteCache.h"

namespace flonk {

// The level library. It knows the current source and chapter, holds their suite, and answers what screens ask about
// a level. A load from the assets or the player's file is done before it returns, and one from the server later;
// either way its callback runs once. Of loads that overlap, the one started last wins.
class LevelDataManager {
public:
    static constexpr unsigned cloudChapterChunkBaseSize = 100;

    // Without a chapter: the one last chosen for that source, or else the highest unlocked.
    void SetLevelDataSource(const std::string& newDataSource, VoidDelegate callback = {});
    void SetLevelDataSource(const std::string& newDataSource, unsigned newChapter, VoidDelegate callback);
    void LoadLevelSuite(VoidDelegate callback = {});
    const std::string& GetLevelDataSource() const { return levelDataSource; }
    unsigned GetLevelChapter() const { return levelChapter; }

    // These load the suite when there is none yet, and give none while the server is still sending it.
    std::shared_ptr<LevelSuite> GetLevelSuite();
    std::shared_ptr<LevelData> GetLevelData(unsigned levelNumber);
    std::shared_ptr<LevelData> GetLevelData(const std::string& levelId);
    bool IsVersusLevel(const std::string& levelId);
    static bool IsVersusLevel(const std::shared_ptr<const LevelData>& levelData);

    // Shared chapters: "featured", "recent", "played", "liked", "random", or "creator" and a number. Pages wrap round.
    void SetCloudChapter(const std::string& newCloudChapterName, VoidDelegate callback = {});
    void LoadPrevCloudChapterChunk(VoidDelegate callback = {});
    void LoadNextCloudChapterChunk(VoidDelegate callback = {});
    void LoadCloudCreatorsFromWeb(VoidDelegate callback);
    const std::string& GetCloudChapterName() const { return cloudChapterName; }
    unsigned CloudChapterChunkCount() const;
    bool PrevCloudChapterChunkAvailable() const { return cloudChapterChunk > 0; }
    bool NextCloudChapterChunkAvailable() const { return cloudChapterChunk + 1 < CloudChapterChunkCount(); }
    std::string GetCloudCreatorName() const; // empty unless the chapter is a known top creator's
    CloudChapterLevelStatSpec GetCloudLevelStats(const std::string& levelId);

    // The player's own levels. A write that fails throws, and leaves the old file in place.
    void SavePlayerLevelSuite() const;
    void ResetPlayerLevelSuiteAndDataSource();

    // Goals in words, localised.
    static std::string GetLevelGoalText(const std::string& goalFlavor, unsigned goalCount, bool isVersusLevel);
    std::string GetLevelGoalText(const LevelGoalSpec& levelGoalSpec, bool isVersusLevel,
                                 bool suppressVersusLevelSkillAdjust) const;
    std::string GetLevelGoalSummaryText(const LevelData& levelData, bool suppressVersusLevelSkillAdjust) const;
    std::string GetGenericLevelGoalSummaryText(const LevelData& levelData) const;
    static std::string GetZapbot1GenericLevelGoalSummaryText(const std::vector<std::string>& skillLevelGoalParts);

    // The length of a race between two track cars; 0 for any other level.
    static unsigned GetVersusTrackCarLevelDataLapCount(const LevelData& levelData);

    // The kinds of item, spot and goal that a level uses beyond the basic ones, each once.
    static std::vector<std::string> GetLevelUnlockableFeatureList(const LevelData& levelData);

    // The flavours named inside an item's settings: what it holds, or else what it fires.
    static std::vector<std::string> GetExtraItemFlavorList(const std::string& itemFlavor, const std::string& itemExtra);
    static std::vector<std::string> GetExtraPelletFlavorList(const std::string& itemFlavor,
                                                             const std::string& itemExtra);
    static std::string GetExtraPelletFlavor(const std::string& itemFlavor, const std::string& itemExtra);

    // Exports for developers, unencrypted, into the exports folder. The game itself keeps no level among its
    // resources, so a level saved there goes nowhere.
    static void SaveSingleLevelToJsonFile(const LevelData& levelData);
    void SaveLevelSuiteToJsonFile();
    static void SaveSingleLevelToXmlFile(const LevelData& levelData);
    void SaveLevelSuiteToXmlFile();
    static void SaveSingleLevelToResourceFile(const LevelData& levelData);

private:
    struct CachedLevelStats {
        WebLevelStatsData reply;
        double time = 0;
    };

    void LoadCurrentSource(VoidDelegate callback);
    void LoadLevelSuiteFromResources();
    void LoadPlayerLevelSuite();
    void OpenCloudChapter(std::string chapterName, VoidDelegate callback);
    void TurnToCloudChapterChunk(unsigned chunk, VoidDelegate callback);
    void LoadCloudChapterFromWeb(VoidDelegate callback);
    void LoadLevelSuiteFromWeb(VoidDelegate callback);
    void LoadLevelStatsFromWeb(VoidDelegate callback);
    std::shared_ptr<LevelSuite> AcceptCloudChapter(const CloudChapterDataSpec& page);
    std::shared_ptr<LevelSuite> AcceptWebLevelSuite(const LevelSuite& reply);
    void AddCloudLevelStats(const std::vector<CloudChapterLevelStatSpec>& levelStats);
    std::string CloudCacheName() const;

    std::string levelDataSource;
    unsigned levelChapter = 1;
    std::string cloudChapterName;
    unsigned cloudChapterChunk = 0;
    std::shared_ptr<LevelSuite> levelSuite;
    unsigned latestLoad = 0; // counts the loads started, so that a reply can tell that it comes too late
    std::map<std::string, unsigned> levelDataSourceChapterMap;
    WebLevelSuiteCache webLevelSuiteCache;
    std::optional<std::map<std::string, CloudChapterLevelStatSpec>> cloudLevelStatsMap;
    std::map<std::string, CachedLevelStats> webLevelStatsCache;
};

} // namespace flonk
