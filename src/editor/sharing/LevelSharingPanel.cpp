#include "editor/sharing/LevelSharingPanel.h"

#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelData.h"
#include "kit/Ui.h"
#include "screens/cards/cloud/CloudActionButton.h"
#include "screens/cards/cloud/CloudStatsPanel.h"
#include "screens/cards/cloud/CloudStatusIcon.h"
#include "screens/home/LevelButton.h"
#include "server/CloudDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr double minToggleShareDeltaMinutes = 30;
constexpr double minSyncDeltaMinutes = 30;
constexpr char sharedLevelCountStat[] = "SharedLevelCount";
constexpr char cloudCheckSprite[] = "cards/cloudNormal";
constexpr char cloudExSprite[] = "cards/cloudEx";
constexpr char cloudNoAccessSprite[] = "cards/cloudNoAccess";

unsigned GetSharedLevelCount() {
    return Text::ParseUnsigned(GameManager::GetCloudDataManager().GetCloudMiscStat(sharedLevelCountStat)).value_or(0);
}

bool HasTooManySharedLevels() {
    const Config& config = Config::Get();
    const bool isPrivileged = std::ranges::count(config.privilegedPlayerIds, GameManager::GetPlayerId()) > 0;
    return GetSharedLevelCount() >=
           (isPrivileged ? config.privilegedMaxSharedLevelCount : GameManager::maxSharedLevelCount);
}

// Writes the count and the share time with one save, and gives the change that the count really made.
int RecordSharing(const std::string& levelId, const std::string& syncTimestamp, int countDelta,
                  Ref<LevelButton> button) {
    const std::int64_t before = GetSharedLevelCount();
    const std::int64_t after = std::max<std::int64_t>(before + countDelta, 0);
    CloudDataManager& record = GameManager::GetCloudDataManager();
    record.SetCloudMiscStat(sharedLevelCountStat, std::to_string(after), true);
    record.SetPlayerLevelSyncTimestamp(levelId, syncTimestamp);
    if (button)
        button->UpdateLevelShared(!syncTimestamp.empty());
    return static_cast<int>(after - before);
}

// Why nothing can be sent; empty when it can.
std::string DescribeRefusal() {
    if (!Device::IsInternetReachable())
        return Localize("no internet");
    const std::string& status = GameManager::GetPlayerStatus();
    return status.empty() ? "" : Localize("you're " + status);
}

const char* DescribeCloudStatus(bool isShared, bool isSynced) {
    if (!Device::IsInternetReachable())
        return "unable to access internet";
    if (GameManager::GetPlayerStatus() == "suspended")
        return "your sharing privileges have been suspended";
    if (GameManager::GetPlayerStatus() == "banned")
        return "your sharing privileges have been revoked";
    return isSynced   ? "level is shared"
           : isShared ? "level is shared but changes aren't synced"
                      : "level is not shared";
}

} // namespace

LevelSharingPanel::LevelSharingPanel(Widget& buttonRow) : Widget(Layout::Column(2)) {
    cloudStatusText = Ui(this).Caption("cloudStatusText");
    statsPanel = Add<CloudStatsPanel>("cloudStatsPanel", "EditLevelDetailUI");

    const auto addButton = [&](const std::string& action, const char* icon, void (LevelSharingPanel::*handler)()) {
        const auto button = Ui(&buttonRow)
                                .Add<CloudActionButton>(action + "Panel", action + "Button", icon, palette::teal,
                                                        Listener<>{this, handler});
        button.Grow()->SetLook(action, true);
        button->refreshSeconds = 1;
        return button;
    };
    shareButton = addButton("share", "share", &LevelSharingPanel::ShareButtonPressed);
    unshareButton = addButton("unshare", "undo", &LevelSharingPanel::UnshareButtonPressed);
    syncButton = addButton("sync", "restart", &LevelSharingPanel::SyncButtonPressed);
}

void LevelSharingPanel::Init(std::shared_ptr<const LevelData> level, unsigned tryCount, unsigned victoryCount,
                             Ref<LevelButton> button, Ref<AudioSource> audioSource) {
    levelData = std::move(level);
    levelButton = button;
    soundAudioSource = audioSource;
    isLevelShared = GameManager::GetCloudDataManager().IsLevelShared(levelData->levelId);
    webManager = WebManager::FindInScene();
    if (!webManager)
        Log("***EditLevelDetailUI failed to find WebManager");

    shareButton->SetActive(!isLevelShared);
    unshareButton->SetActive(isLevelShared);
    for (const auto& action : {shareButton, unshareButton, syncButton})
        action->Disable();
    cloudStatusText->SetText("");
    statsPanel->cloudStatusImage->StartWaiting();
    GameManager::GetCloudDataManager().ValidatePlayerNameAndStatus(
        WhileAlive([this](const std::string& error) { RefreshPlayerStatus(error); }));

    statsPanel->SetLevel(levelData->levelId);
    statsPanel->RefreshLevelStats(tryCount, victoryCount, 0);
    if (isLevelShared)
        statsPanel->RefreshCloudLevelStats(webManager);
}

void LevelSharingPanel::RefreshPlayerStatus(const std::string& error) {
    if (!error.empty())
        Log("EditLevelDetailUI.RefreshPlayerStatus failed with error {}; forging ahead with stale status", error);

    // Timestamps sort in time order as texts, and an absent one first.
    const CloudDataManager& record = GameManager::GetCloudDataManager();
    const std::string editTime = record.GetPlayerLevelEditTimestamp(levelData->levelId);
    const std::string shareTime = record.GetPlayerLevelSyncTimestamp(levelData->levelId);
    const bool isSynced = isLevelShared && editTime < shareTime;
    const std::string refusal = DescribeRefusal();
    ShowCloudStatus(!refusal.empty() ? cloudNoAccessSprite
                    : isSynced       ? cloudCheckSprite
                                     : cloudExSprite,
                    DescribeCloudStatus(isLevelShared, isSynced));

    const auto& toggleButton = isLevelShared ? unshareButton : shareButton;
    if (!refusal.empty()) {
        toggleButton->Disable(refusal);
    } else if (!isLevelShared && HasTooManySharedLevels()) {
        toggleButton->Disable(Localize("too many shared levels"));
    } else {
        toggleButton->Enable();
        toggleButton->WaitAfter(shareTime, minToggleShareDeltaMinutes);
    }

    if (!refusal.empty()) {
        syncButton->Disable(refusal);
    } else if (!isLevelShared || editTime <= shareTime) {
        syncButton->Disable(Localize(isLevelShared ? "edit level first" : "share level first"));
    } else {
        syncButton->Enable();
        syncButton->WaitAfter(shareTime, minSyncDeltaMinutes);
    }
}

void LevelSharingPanel::ShowCloudStatus(const char* picture, const std::string& english) {
    statsPanel->cloudStatusImage->ShowAnswer(Sprite(picture));
    cloudStatusText->SetText(Localize(english));
}

// Books a change in the local record, and gives the handler of the server's reply. By then the card may show another
// level, so the handler always settles the record and touches the card only for the same level.
LevelSharingPanel::Reply LevelSharingPanel::BeginChange(const char* operation, Ref<CloudActionButton> button,
                                                        int countDelta, VoidDelegate onSuccess) {
    const std::string levelId = levelData->levelId;
    const std::string timeBefore = GameManager::GetCloudDataManager().GetPlayerLevelSyncTimestamp(levelId);
    const int counted =
        RecordSharing(levelId, countDelta < 0 ? "" : Utils::GetLocalTimestamp(), countDelta, levelButton);
    button->Disable();
    syncButton->Disable();

    return WhileAlive([=, this, badge = levelButton](const WebActionStatusSpec& status, const std::string& error) {
        const bool succeeded = error.empty() && status.IsSuccess();
        if (!succeeded) {
            Log("EditLevelDetailUI.{} server error: {}", operation, error.empty() ? status.actionstatustext : error);
            RecordSharing(levelId, timeBefore, -counted, badge);
        }
        if (levelData->levelId != levelId)
            return;
        if (succeeded)
            onSuccess();
        else
            button->Disable(Localize("sorry, an error occurred"));
    });
}

void LevelSharingPanel::ShareButtonPressed() {
    if (!webManager)
        return;
    GameManager::PlaySound("fanfare", soundAudioSource);
    webManager->PlayerLevelNew(levelData, BeginChange("ShareButtonPressed", shareButton, 1, [this] {
                                   shareButton->Disable(Localize("shared"));
                                   ShowCloudStatus(cloudCheckSprite, "level is shared");
                                   sharedCallback();
                               }));
}

void LevelSharingPanel::SyncButtonPressed() {
    if (!webManager)
        return;
    GameManager::PlaySound("celebrate", soundAudioSource);
    webManager->PlayerLevelEdit(levelData, BeginChange("SyncButtonPressed", syncButton, 0, [this] {
                                    syncButton->Disable(Localize("synced"));
                                    ShowCloudStatus(cloudCheckSprite, "level is shared");
                                }));
}

void LevelSharingPanel::UnshareButtonPressed() {
    if (!webManager)
        return;
    webManager->PlayerLevelDelete(levelData->levelId, BeginChange("UnshareButtonPressed", unshareButton, -1, [this] {
                                      unshareButton->Disable(Localize("unshared"));
                                      ShowCloudStatus(cloudExSprite, "level is not shared");
                                  }));
}

} // namespace flonk
