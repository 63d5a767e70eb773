// Which levels the home screen shows: the switcher, the picker, and the loading of a source into the column.

#include "engine/platform/Settings.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "screens/home/HomeUI.h"
#include "screens/home/LevelColumn.h"
#include "screens/home/LivesReadout.h"
#include "screens/home/PowerupShelf.h"
#include "screens/home/SourceSwitcher.h"
#include "screens/home/picker/LevelDataSourceUI.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

using namespace levelSources;

// The two keys are read as a pair: the chapter name counts only when the stored source is the
// cloud. Renaming either one loses the choice that players have stored.
constexpr char dataSourceKey[] = "LevelDataSource";
constexpr char cloudChapterKey[] = "CloudChapterName";
constexpr float loadFailSeconds = 2;

// Both are written each time, so that choosing another source also clears an old cloud chapter.
void StoreChoice(const std::string& dataSource, const std::string& cloudChapterName) {
    Settings::SetString(dataSourceKey, dataSource);
    Settings::SetString(cloudChapterKey, cloudChapterName);
}

// These two are always there, however few levels they hold.
bool IsAlwaysAtHand(const std::string& dataSource) {
    return dataSource == mainChapters || dataSource == player;
}

} // namespace

void HomeUI::OpenStoredDataSource(bool forceLoad) {
    // Nothing may be stored, as after ForgetStoredDataSource, so the name goes through KnownSource
    // before it is compared or loaded.
    const std::string dataSource = sourceSwitcher->KnownSource(Settings::GetString(dataSourceKey));
    // Only the source is compared, not the cloud chapter. When it is already the current one, its
    // levels are drawn again without a load, unless forceLoad asks for one.
    if (!forceLoad && dataSource == GameManager::GetLevelDataSource()) {
        RefreshLevels();
        return;
    }
    sourceSwitcher->SetLevelDataSourceLoadingMode();
    const std::string cloudChapterName = Settings::GetString(cloudChapterKey);
    // A cloud source without a chapter name is loaded like any other source. With a name, the
    // chapter is set through the level data manager.
    if (dataSource != cloud || cloudChapterName.empty()) {
        GameManager::SetLevelDataSource(dataSource, WhenSourceLoaded());
        return;
    }
    // The switcher will need the creator's name.
    if (cloudChapterName.starts_with("creator"))
        webManager->GetCloudCreatorData();
    GameManager::GetLevelDataManager().SetCloudChapter(cloudChapterName, WhenSourceLoaded());
}

void HomeUI::ForgetStoredDataSource() {
    Settings::DeleteKey(dataSourceKey);
    Settings::DeleteKey(cloudChapterKey);
}

void HomeUI::RefreshLevels() {
    // Drops the delayed redraw that RefreshLevelsOnDataSourceChange may have scheduled. The name
    // must match the one used there.
    CancelCalls("RefreshLevels");
    levelColumn->ClearLevels();
    dataSourceLoadFailPanel->SetActive(false);
    sourceSwitcher->Refresh();
    // Without a suite the column stays empty, as it has already been cleared.
    const std::shared_ptr<LevelSuite> suite = GameManager::GetLevelSuite();
    if (!suite)
        return;

    const ChapterMap map(*suite, GameManager::GetLastLevelTrySpec(true), scrollToSuggestedLevelOnRefresh);
    // The wish to scroll lasts until a map has a suggestion. After that, later redraws do not ask
    // for it again.
    if (map.suggestion)
        scrollToSuggestedLevelOnRefresh = false;
    levelColumn->ShowMap(map);
    for (const FanfareSpec& fanfare : map.fanfares)
        QueueFanfare(fanfare);

    // One of the fanfares may be the arcade's.
    if (!map.fanfares.empty())
        powerupShelf->RefreshPowerups();
}

void HomeUI::LevelSourceDecButtonPressed() {
    StepLevelSource(-1);
}

void HomeUI::LevelSourceIncButtonPressed() {
    StepLevelSource(1);
}

void HomeUI::StepLevelSource(int direction) {
    if (AnyModalPanelActive())
        return;
    levelColumn->CancelAutoScrollClickLevelButton();
    // Saved before the change, while the column still shows the old source.
    levelColumn->SaveLevelPackScrollPos();
    LevelDataSourceChanged(sourceSwitcher->Neighbor(direction), 0);
}

void HomeUI::LevelSourceButtonPressed() {
    if (!BeginAction())
        return;
    levelColumn->SaveLevelPackScrollPos();
    levelDataSourceCanvas->Init(SourceChangeHandler(), WhileAlive([this](const std::string& chapterName) {
                                    CloudLevelChapterChanged(chapterName);
                                }));
}

void HomeUI::LevelDataSourceChanged(const std::string& newDataSource, unsigned newChapter) {
    StoreChoice(newDataSource, "");
    // A newly chosen source starts without its old scroll position.
    LevelColumn::ClearLevelPackScrollPos(newDataSource);
    if (!IsAlwaysAtHand(newDataSource))
        ShowLoading();
    // Chapter 0 means that none was chosen, as when stepping with the arrows.
    if (newChapter != 0)
        GameManager::SetLevelDataSource(newDataSource, newChapter, WhenSourceLoaded());
    else
        GameManager::SetLevelDataSource(newDataSource, WhenSourceLoaded());
}

void HomeUI::CloudLevelChapterChanged(const std::string& newChapterName) {
    StoreChoice(cloud, newChapterName);
    ShowLoading();
    GameManager::GetLevelDataManager().SetCloudChapter(newChapterName, WhenSourceLoaded());
}

// The pending redraw is cancelled first, since it would otherwise fill the column in the middle of
// the new load.
void HomeUI::ShowLoading() {
    CancelCalls("RefreshLevels");
    levelColumn->ClearLevels();
    sourceSwitcher->SetLevelDataSourceLoadingMode();
}

void HomeUI::CloudLevelPrevBatchButtonPressed() {
    if (BeginBatchChange())
        GameManager::GetLevelDataManager().LoadPrevCloudChapterChunk(WhenSourceLoaded());
}

void HomeUI::CloudLevelNextBatchButtonPressed() {
    if (BeginBatchChange())
        GameManager::GetLevelDataManager().LoadNextCloudChapterChunk(WhenSourceLoaded());
}

// The old page goes at once: its buttons would stand for levels that the hub no longer holds.
bool HomeUI::BeginBatchChange() {
    if (AnyModalPanelActive())
        return false;
    LevelColumn::ClearLevelPackScrollPos(GameManager::GetLevelDataSource());
    ShowLoading();
    return true;
}

LevelDataSourceChangedCallback HomeUI::SourceChangeHandler() {
    return WhileAlive(
        [this](std::string dataSource, unsigned chapter) { LevelDataSourceChanged(dataSource, chapter); });
}

// The loads of sources, cloud chapters and batches that start here report to
// RefreshLevelsOnDataSourceChange through this, apart from the fallback to the main chapters.
VoidDelegate HomeUI::WhenSourceLoaded() {
    return WhileAlive([this] { RefreshLevelsOnDataSourceChange(); });
}

// A source that came back empty gives way to the main chapters. It stays stored, so the next visit tries it again.
void HomeUI::RefreshLevelsOnDataSourceChange() {
    const std::shared_ptr<LevelSuite> suite = GameManager::GetLevelSuite();
    if (IsAlwaysAtHand(GameManager::GetLevelDataSource()) || (suite && suite->GetLevelCount() > 0)) {
        RefreshLevels();
        // Whether lives count can depend on the source, so the readout follows the change.
        livesReadout->OnUpdateLives();
        return;
    }
    dataSourceLoadFailPanel->SetActive(true);
    // The main chapters are requested at once, but drawn 2 seconds after they have loaded, to
    // leave time to read the failure message, which RefreshLevels then hides.
    // LevelDataSourceChanged is not used here because it would overwrite the stored choice.
    GameManager::SetLevelDataSource(
        mainChapters, WhileAlive([this] { CallAfter("RefreshLevels", loadFailSeconds, [this] { RefreshLevels(); }); }));
}

} // namespace flonk
