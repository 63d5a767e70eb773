/*
 * Picks the level source, chapter and level, starts play or editing by changing scene, and passes
 * on the result of a try. The source and suite are held by the level data manager, while the level
 * number, the editor's choice and the last try are in the hub state. A try runs from
 * BeginLevelTry, which checks lives and loads the level scene, to LogLevelTry, which records the
 * outcome, and GetLastLevelTrySpec, which hands it back. The state is set before the scene change,
 * so that the next scene finds it ready.
 */
#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/utils/SceneHelper.h"
#include "hub/FindInScene.h"
#include "hub/GameManager.h"
#include "hub/HubState.h"
#include "hub/ILoadingScreen.h"
#include "hub/IServerClient.h"
#include "hub/SceneNames.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

constexpr unsigned mainChapterCount = 70;
constexpr unsigned zapbot2ChapterCount = 14;

// Pairs of chapter kind and display name. A vector keeps them in this order, where a map would
// sort them by key.
const std::vector<std::pair<std::string, std::string>> cloudChapterNameMap{
    {"featured", "featured"}, {"recent", "most recent"}, {"played", "most played"},
    {"liked", "most liked"},  {"random", "random"},      {"creator", "top creator"},
};

// GetDataSourceColor builds the key by joining the source's key and the cloud chapter's kind, so
// "cloudliked" is "cloud" followed by "liked". The "main" entry must stay: it is the fallback,
// fetched with at, which throws on a missing key.
const std::map<std::string, Color> dataSourceColorMap{
    {"main", {0.33f, 0.66f, 1}},
    {"maincompleted", {0.54f, 1, 0.5f}},
    {"mainlocked", {0.69f, 0.69f, 0.69f}},
    {"zapbot1", {1, 0.28f, 0.28f}},
    {"zapbot2", {1, 0.28f, 0.28f}},
    {"zapbot2locked", {0.69f, 0.69f, 0.69f}},
    {"player", {0.91f, 0.41f, 1}},
    {"cloudfeatured", {0.88f, 0.88f, 0}},
    {"cloudrecent", {0, 1, 1}},
    {"cloudliked", {0.13f, 0.8f, 0.13f}},
    {"cloudplayed", {0.87f, 0.33f, 0.68f}},
    {"cloudrandom", {1, 0.61f, 0}},
    {"cloudcreator", {0.52f, 0.47f, 0.97f}},
};

// The player and cloud sources cost nothing to try, and unlimited lives or infini tries lift the
// cost elsewhere. Otherwise at least one life must be left; none is taken here.
bool CanAffordTry() {
    const std::string dataSource = GameManager::GetLevelDataSource();
    const bool isFree = dataSource == levelSources::player || dataSource == levelSources::cloud ||
                        GameManager::IsUnlimitedLivesEnabled() || GameManager::IsInfiniTriesEnabled();
    return isFree || GameManager::GetLives() > 0;
}

// Without a server client in the scene the try is dropped with a log line, and a server error is
// likewise only logged, so play goes on either way.
void SendLevelTry(const LevelTrySpec& levelTrySpec) {
    IServerClient* server = FindInScene<IServerClient>();
    if (!server) {
        Log("***GameManager.LogLevelTry failed to find WebManager");
        return;
    }
    server->PlayerLevelTryNew(levelTrySpec, [](const WebActionStatusSpec&, const std::string& error) {
        if (!error.empty())
            Log("GameManager.LogLevelTry server error: {}", error);
    });
}

// A screen already in the scene is used before a new one is made. Null comes back when there is no
// template or no scene, or when the created object isn't an ILoadingScreen, as the dynamic_cast
// then fails.
ILoadingScreen* FindOrMakeLoadingScreen() {
    if (ILoadingScreen* present = FindInScene<ILoadingScreen>())
        return present;
    const ObjectTemplate* recipe = Templates::Find(ILoadingScreen::templateName);
    if (!recipe || !Scene::Exists())
        return nullptr;
    return dynamic_cast<ILoadingScreen*>(recipe->Create(Scene::Current().Root()).Get());
}

} // namespace

bool GameManager::LevelDataSourceHasChapters(const std::string& dataSource) {
    return dataSource == levelSources::mainChapters || dataSource == levelSources::zapbot2;
}

unsigned GameManager::LevelDataSourceGetChapterCount(const std::string& dataSource) {
    if (dataSource == levelSources::mainChapters)
        return mainChapterCount;
    return dataSource == levelSources::zapbot2 ? zapbot2ChapterCount : 1;
}

Color GameManager::GetDataSourceColor(const std::string& dataSourceName, const std::string& chapterFlavor) {
    const auto found =
        dataSourceColorMap.find(levelSources::KeyOf(dataSourceName) + levelSources::KindOfCloudChapter(chapterFlavor));
    return found != dataSourceColorMap.end() ? found->second : dataSourceColorMap.at("main");
}

const std::vector<std::pair<std::string, std::string>>& GameManager::GetCloudChapterNameMap() {
    return cloudChapterNameMap;
}

std::string GameManager::GetCloudChapterDisplayName() {
    const std::string kind = levelSources::KindOfCloudChapter(GetLevelDataManager().GetCloudChapterName());
    for (const auto& [key, displayName] : cloudChapterNameMap)
        if (key == kind)
            return displayName;
    return "";
}

// Chapters count from 1 and are padded to three digits: chapter 7 gives "LevelSuiteMC007" for the
// main chapters and "LevelSuiteZR007" for zapbot2. The zapbot1 source has a single suite and
// ignores the chapter. An empty name means a source without chapters, a chapter out of range, such
// as 0 or 71 of the main ones, or one still locked.
std::string GameManager::GetLevelChapterName(const std::string& dataSource, unsigned chapter) {
    if (dataSource == levelSources::zapbot1)
        return "LevelSuiteZL001";
    if (!LevelDataSourceHasChapters(dataSource))
        return "";
    if (chapter < 1 || chapter > LevelDataSourceGetChapterCount(dataSource)) {
        Log("***error: GameManager.GetLevelChapterName called with invalid chapter {}", chapter);
        return "";
    }
    if (chapter > GetPlayerDataManager().GetMaxUnlockedChapter(dataSource)) {
        Log("***error: GameManager.GetLevelChapterName called with chapter > max unlocked chapter {}", chapter);
        return "";
    }
    return fmt::format("{}{:03}", dataSource == levelSources::zapbot2 ? "LevelSuiteZR" : "LevelSuiteMC", chapter);
}

void GameManager::SetLevelDataSource(std::string dataSource, VoidDelegate callback) {
    GetLevelDataManager().SetLevelDataSource(dataSource, std::move(callback));
}

void GameManager::SetLevelDataSource(std::string dataSource, unsigned chapter, VoidDelegate callback) {
    GetLevelDataManager().SetLevelDataSource(dataSource, chapter, std::move(callback));
}

std::string GameManager::GetLevelDataSource() {
    return GetLevelDataManager().GetLevelDataSource();
}

std::string GameManager::GetLevelDataSourceDesc() {
    const auto suite = GetLevelSuite();
    return suite ? suite->title : "";
}

unsigned GameManager::GetLevelChapter() {
    return GetLevelDataManager().GetLevelChapter();
}

std::shared_ptr<LevelSuite> GameManager::GetLevelSuite() {
    return GetLevelDataManager().GetLevelSuite();
}

unsigned GameManager::GetLevelNumber() {
    return Hub().levelNumber;
}

std::shared_ptr<LevelData> GameManager::GetLevelData() {
    return GetLevelDataManager().GetLevelData(GetLevelNumber());
}

// No value means that there is no level data, which differs from a level with an empty list.
std::optional<std::vector<std::string>> GameManager::GetLevelUnlockableFeatures() {
    if (const auto level = GetLevelData())
        return LevelDataManager::GetLevelUnlockableFeatureList(*level);
    return {};
}

void GameManager::BeginLevelTry(unsigned newLevelNumber, SceneChange change) {
    if (!CanAffordTry()) {
        Log("GameManager.BeginLevelTry called when no lives available, aborting");
        SceneHelper::LoadScene(sceneNames::home);
        return;
    }
    // A refused try never gets here, so it leaves the former level and result in place. Without
    // the reset, GetLastLevelTrySpec would still return the former result during the new try.
    Hub().lastLevelTrySpec.reset();
    Hub().levelNumber = newLevelNumber;
    if (change == SceneChange::WithLoadingScreen)
        LoadSceneWithTip(sceneNames::level, newLevelNumber, levelLoadingSeconds);
    else
        SceneHelper::LoadScene(sceneNames::level);
}

// The try is kept in the hub state and given to the player data manager in any case; the server
// hears of it only if a move was used and the source isn't the player's.
void GameManager::LogLevelTry(const LevelTrySpec& levelTrySpec) {
    Hub().lastLevelTrySpec = levelTrySpec;
    GetPlayerDataManager().LogLevelTry(levelTrySpec);
    if (levelTrySpec.usedMoveCount > 0 && GetLevelDataSource() != levelSources::player)
        SendLevelTry(levelTrySpec);
}

// With thenClear the result can be read just once, as exchange leaves the stored one empty;
// otherwise a copy is returned and the original stays.
std::optional<LevelTrySpec> GameManager::GetLastLevelTrySpec(bool thenClear) {
    return thenClear ? std::exchange(Hub().lastLevelTrySpec, std::nullopt) : Hub().lastLevelTrySpec;
}

void GameManager::BeginEditLevel(unsigned newEditLevelNumber, bool clone, SceneChange change) {
    Hub().editLevelNumber = newEditLevelNumber;
    Hub().editLevelClone = clone;
    if (change == SceneChange::WithLoadingScreen)
        LoadSceneWithTip(sceneNames::editor);
    else
        SceneHelper::LoadScene(sceneNames::editor);
}

unsigned GameManager::GetEditLevelNumber() {
    return Hub().editLevelNumber;
}

bool GameManager::GetEditLevelClone() {
    return Hub().editLevelClone;
}

// Number 0 stands for no level to edit, so the level data manager isn't asked.
std::shared_ptr<LevelData> GameManager::GetEditLevelData() {
    return GetEditLevelNumber() == 0 ? nullptr : GetLevelDataManager().GetLevelData(GetEditLevelNumber());
}

// Without a loading screen the scene is loaded directly, and the tip level and minimum time have
// no effect.
void GameManager::LoadSceneWithTip(const std::string& sceneName, unsigned tipLevelNumber, float minSeconds) {
    if (ILoadingScreen* loadingScreen = FindOrMakeLoadingScreen())
        loadingScreen->InitAsync(sceneName, tipLevelNumber, minSeconds);
    else
        SceneHelper::LoadScene(sceneName);
}

} // namespace flonk
