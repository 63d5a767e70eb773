/*
 * Loads the suites and level statistics that come from the server, and handles shared chapters and
 * their pages. A load tries its cache first, then the server client found in the scene, and
 * failing both settles for an empty suite or no new statistics. A reply that comes too late leaves
 * the manager's state alone but still runs its callback. Accepted suites are pinned to the shared
 * limits, combobulated and cached before they become current. Statistics gather in
 * cloudLevelStatsMap, which SetLevelDataSource and OpenCloudChapter drop.
 */
#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "engine/scene/Time.h"
#include "hub/FindInScene.h"
#include "hub/IServerClient.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/SharedLevelLimits.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr double minLoadWebLevelStatsDeltaMinutes = 30;

const std::map<std::string, std::string> cloudChapterTitles{
    {"", "shared levels"},
    {"featured", "shared levels: featured"},
    {"recent", "shared levels: most recent"},
    {"played", "shared levels: most played"},
    {"liked", "shared levels: most liked"},
    {"random", "shared levels: random"},
    {"creator", "shared levels: top creator"},
};

std::string TitleOfCloudChapter(const std::string& chapterName) {
    // Looks up the kind and not the whole name, since a creator's chapter carries a number. A kind
    // outside the table gives an empty title.
    const auto found = cloudChapterTitles.find(levelSources::KindOfCloudChapter(chapterName));
    return found == cloudChapterTitles.end() ? "" : found->second;
}

IServerClient* FindServer(const char* operation) {
    IServerClient* server = FindInScene<IServerClient>();
    if (!server)
        Log("***LevelDataManager.{} failed to find WebManager", operation);
    return server;
}

// An empty error means success. The reply handlers call this before they act on latestLoad, so a
// failure is logged even when its reply comes too late.
bool Succeeded(const char* operation, const std::string& error) {
    if (!error.empty())
        Log("***LevelDataManager.{} failed: {}", operation, error);
    return error.empty();
}

} // namespace

void LevelDataManager::SetCloudChapter(const std::string& newCloudChapterName, VoidDelegate callback) {
    ++latestLoad;
    OpenCloudChapter(newCloudChapterName, std::move(callback));
}

void LevelDataManager::OpenCloudChapter(std::string chapterName, VoidDelegate callback) {
    levelDataSource = levelSources::cloud;
    cloudChapterName = std::move(chapterName);
    // Page and statistics belong to the chapter being left. The page has to be reset before the
    // load, which builds its cache name from the members.
    cloudChapterChunk = 0;
    cloudLevelStatsMap.reset();
    LoadCloudChapterFromWeb(std::move(callback));
}

unsigned LevelDataManager::CloudChapterChunkCount() const {
    const unsigned levelCount = levelSuite ? levelSuite->totalLevelCount : 0;
    // Rounds up without adding to levelCount first, which could overflow: 250 levels give 2 + 1 =
    // 3 pages, 200 give 2, and no suite gives 0.
    return levelCount / cloudChapterChunkBaseSize + (levelCount % cloudChapterChunkBaseSize != 0);
}

void LevelDataManager::LoadPrevCloudChapterChunk(VoidDelegate callback) {
    if (CloudChapterChunkCount() < 2)
        Log("LoadPrevCloudChapterChunk called with not enough chunks, ignored");
    // From page 0 this leads to the last page, so to page 2 of 3. With no pages the subtraction
    // wraps to the highest unsigned value, which goes unused because TurnToCloudChapterChunk
    // returns early below two pages.
    TurnToCloudChapterChunk((PrevCloudChapterChunkAvailable() ? cloudChapterChunk : CloudChapterChunkCount()) - 1,
                            std::move(callback));
}

void LevelDataManager::LoadNextCloudChapterChunk(VoidDelegate callback) {
    TurnToCloudChapterChunk(NextCloudChapterChunkAvailable() ? cloudChapterChunk + 1 : 0, std::move(callback));
}

void LevelDataManager::TurnToCloudChapterChunk(unsigned chunk, VoidDelegate callback) {
    // With fewer than two pages there is nowhere to turn. As latestLoad is not raised here, a load
    // under way still counts.
    if (levelDataSource != levelSources::cloud || CloudChapterChunkCount() < 2) {
        callback();
        return;
    }
    ++latestLoad;
    cloudChapterChunk = chunk;
    LoadCloudChapterFromWeb(std::move(callback));
}

// Reads the current members, so they must be set before the call. Chapter "liked" at page 2 gives
// the cloud source's name followed by "liked.2".
std::string LevelDataManager::CloudCacheName() const {
    return fmt::format("{}{}.{}", levelSources::cloud, cloudChapterName, cloudChapterChunk);
}

void LevelDataManager::LoadCloudChapterFromWeb(VoidDelegate callback) {
    static constexpr char operation[] = "LoadCloudChapterFromWeb";
    if (const auto* cached = webLevelSuiteCache.FindFresh(CloudCacheName())) {
        levelSuite = cached->suite;
        // The map may have been dropped since this page was cached, so its statistics are put back
        // together with the suite.
        AddCloudLevelStats(cached->levelStats);
        callback();
    } else if (IServerClient* server = FindServer(operation)) {
        // The count is captured by value, to be compared with the member when the reply arrives.
        // The manager itself is captured by pointer and must outlive the request.
        const auto onReply = [this, load = latestLoad, callback](const CloudChapterDataSpec& page,
                                                                 const std::string& error) {
            const bool succeeded = Succeeded(operation, error);
            // If the latest load fails, an empty suite takes the place of the old one, so levels
            // of another chapter or page do not stay on under the new name.
            if (load == latestLoad)
                levelSuite = succeeded ? AcceptCloudChapter(page) : std::make_shared<LevelSuite>();
            callback();
        };
        server->GetCloudChapterData(cloudChapterName, cloudChapterChunk, onReply);
    } else {
        levelSuite = std::make_shared<LevelSuite>();
        callback();
    }
}

std::shared_ptr<LevelSuite> LevelDataManager::AcceptCloudChapter(const CloudChapterDataSpec& page) {
    // The page follows the reply, and must do so before CloudCacheName is called below, so that
    // the suite is cached under the page it really holds.
    cloudChapterChunk = page.chapterChunk;
    // Level numbers run on across pages: page 2 starts at 2 * 100 + 1 = 201.
    const auto suite = std::make_shared<LevelSuite>(LevelSuite{
        .title = TitleOfCloudChapter(cloudChapterName),
        .firstLevelNumber = page.chapterChunk * cloudChapterChunkBaseSize + 1,
        .totalLevelCount = page.totalLevelCount,
        .levelExtras = page.levelExtras,
        .refreshTimestamp = page.refreshTimestamp,
    });
    // The page is only borrowed from the reply, so its levels are cloned into shared objects that
    // can outlive it.
    for (const LevelData& level : page.levels)
        suite->levels.push_back(level.Clone());
    // Done before caching, so that a suite taken from the cache later can be used without
    // repeating these steps.
    PinToSharedLimits(*suite);
    suite->Combobulate();
    AddCloudLevelStats(page.levelStats);
    webLevelSuiteCache.CacheWebLevelSuite(CloudCacheName(), suite, page.levelStats);
    return suite;
}

void LevelDataManager::LoadLevelSuiteFromWeb(VoidDelegate callback) {
    static constexpr char operation[] = "LoadLevelSuiteFromWeb";
    if (const auto* cached = webLevelSuiteCache.FindFresh(levelDataSource)) {
        levelSuite = cached->suite;
        // Suite and statistics are cached apart, so a fresh suite still goes through the
        // statistics step, which also runs the callback.
        LoadLevelStatsFromWeb(std::move(callback));
    } else if (IServerClient* server = FindServer(operation)) {
        const auto onReply = [this, load = latestLoad, callback](const LevelSuite& suite, const std::string& error) {
            const bool succeeded = Succeeded(operation, error);
            // A late reply skips the statistics too, because levelDataSource may name another
            // source by now.
            if (load != latestLoad) {
                callback();
                return;
            }
            levelSuite = succeeded ? AcceptWebLevelSuite(suite) : std::make_shared<LevelSuite>();
            LoadLevelStatsFromWeb(callback);
        };
        server->GetLevelSuiteData(levelDataSource, onReply);
    } else {
        levelSuite = std::make_shared<LevelSuite>();
        LoadLevelStatsFromWeb(std::move(callback));
    }
}

std::shared_ptr<LevelSuite> LevelDataManager::AcceptWebLevelSuite(const LevelSuite& reply) {
    const auto suite = std::make_shared<LevelSuite>(reply);
    PinToSharedLimits(*suite);
    suite->Combobulate();
    webLevelSuiteCache.CacheWebLevelSuite(levelDataSource, suite);
    return suite;
}

void LevelDataManager::LoadLevelStatsFromWeb(VoidDelegate callback) {
    static constexpr char operation[] = "LoadLevelStatsFromWeb";
    const auto cached = webLevelStatsCache.find(levelDataSource);
    const bool isFresh = cached != webLevelStatsCache.end() &&
                         !Time::HasRealPassed(cached->second.time, minLoadWebLevelStatsDeltaMinutes * 60);
    // Fresh statistics skip the search for a server, and so share the early return with the case
    // where none is found.
    IServerClient* server = isFresh ? nullptr : FindServer(operation);
    if (!server) {
        callback();
        return;
    }
    server->GetLevelSuiteStatsData(
        [this, load = latestLoad, callback](const WebLevelStatsData& reply, const std::string& error) {
            // The comparison also guards the key: while the counts match, levelDataSource is still
            // the source that was asked about.
            if (Succeeded(operation, error) && load == latestLoad)
                webLevelStatsCache[levelDataSource] = {reply, Time::Real()};
            callback();
        });
}

// Merges into what is there: entries for the same level are replaced and others stay, so turning
// pages keeps the statistics of earlier ones.
void LevelDataManager::AddCloudLevelStats(const std::vector<CloudChapterLevelStatSpec>& levelStats) {
    if (!cloudLevelStatsMap)
        cloudLevelStatsMap.emplace();
    // The assignment yields the map's own entry, so the limits are applied to that copy and not to
    // the list passed in.
    for (const CloudChapterLevelStatSpec& stats : levelStats)
        PinToSharedLimits((*cloudLevelStatsMap)[stats.levelId] = stats);
}

CloudChapterLevelStatSpec LevelDataManager::GetCloudLevelStats(const std::string& levelId) {
    // Statistics that came apart from their suite enter the map here, on the first question after
    // it was dropped. A level without any gets a default record with zero counts.
    if (!cloudLevelStatsMap && webLevelStatsCache.contains(levelDataSource))
        AddCloudLevelStats(webLevelStatsCache.at(levelDataSource).reply.levelstats);
    if (!cloudLevelStatsMap || !cloudLevelStatsMap->contains(levelId))
        return {};
    return cloudLevelStatsMap->at(levelId);
}

// The server client keeps the list of creators itself, so there is nothing here to wait for.
void LevelDataManager::LoadCloudCreatorsFromWeb(VoidDelegate callback) {
    callback();
}

std::string LevelDataManager::GetCloudCreatorName() const {
    constexpr std::string_view prefix = "creator";
    const auto creatorData = WebManager::GetCachedCloudCreatorData();
    if (!creatorData || !cloudChapterName.starts_with(prefix))
        return "";
    // "creator12" gives 12. A missing or unreadable number becomes 0, which the loop refuses, so
    // it matches no creator.
    const unsigned creatorSeq = Text::ParseUnsigned(cloudChapterName.substr(prefix.size())).value_or(0);
    for (const CloudCreatorSpec& creator : creatorData->creators)
        if (creatorSeq != 0 && creator.creatorSeq == creatorSeq)
            return creator.creatorName;
    return "";
}

} // namespace flonk
