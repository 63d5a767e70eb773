/*
 * Shows whether a level is shared and runs the three changes to that: share, sync and unshare.
 * Init fills the panel with all buttons disabled and asks the cloud data manager to check the
 * player; the answer reaches RefreshPlayerStatus, which decides what may be pressed and why not. A
 * press goes through BeginChange, which sends the change, updates the level's badge at once and
 * handles the reply. The share state read in Init stays fixed until the next Init, and the button
 * handlers do nothing without a WebManager.
 */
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
#include "server/SharedLevelChanges.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr double minToggleShareDeltaMinutes = 30;
constexpr double minSyncDeltaMinutes = 30;
constexpr char cloudCheckSprite[] = "cards/cloudNormal";
constexpr char cloudExSprite[] = "cards/cloudEx";
constexpr char cloudNoAccessSprite[] = "cards/cloudNoAccess";

// Reaching the limit already counts as too many, since the question is whether one more fits: with
// a limit of 10, ten shared levels refuse the eleventh.
bool HasTooManySharedLevels() {
    const Config& config = Config::Get();
    const bool isPrivileged = std::ranges::count(config.privilegedPlayerIds, GameManager::GetPlayerId()) > 0;
    return SharedLevelChanges::CountShared() >=
           (isPrivileged ? config.privilegedMaxSharedLevelCount : GameManager::maxSharedLevelCount);
}

// Why nothing can be sent; empty when it can.
std::string DescribeRefusal() {
    // The connection comes first, so an offline player reads about that whatever their status. Any
    // status that isn't empty refuses: "suspended" gives "you're suspended".
    if (!Device::IsInternetReachable())
        return Localize("no internet");
    const std::string& status = GameManager::GetPlayerStatus();
    return status.empty() ? "" : Localize("you're " + status);
}

// Returns untranslated text, which ShowCloudStatus localizes.
const char* DescribeCloudStatus(bool isShared, bool isSynced) {
    if (!Device::IsInternetReachable())
        return "unable to access internet";
    if (GameManager::GetPlayerStatus() == "suspended")
        return "your sharing privileges have been suspended";
    if (GameManager::GetPlayerStatus() == "banned")
        return "your sharing privileges have been revoked";
    // Being synced is tested first because it implies being shared: RefreshPlayerStatus sets
    // isSynced only for a shared level.
    return isSynced   ? "level is shared"
           : isShared ? "level is shared but changes aren't synced"
                      : "level is not shared";
}

} // namespace

// The buttons live in the card's row, not in this widget, yet their presses are handled here.
LevelSharingPanel::LevelSharingPanel(Widget& buttonRow) : Widget(Layout::Column(2)) {
    cloudStatusText = Ui(this).Caption("cloudStatusText");
    statsPanel = Add<CloudStatsPanel>("cloudStatsPanel", "EditLevelDetailUI");

    // The action names the widgets and is the button's text as well; the handler is a member
    // function, bound to this panel.
    const auto addButton = [&](const std::string& action, const char* icon, void (LevelSharingPanel::*handler)()) {
        const auto button = Ui(&buttonRow)
                                .Add<CloudActionButton>(action + "Panel", action + "Button", icon, palette::teal,
                                                        Listener<>{this, handler});
        button.Grow()->SetLook(action, true);
        button->AddSqueeze();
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
    // Looked up at each opening. When there is none, the panel still fills in, but the handlers
    // return before sending anything.
    webManager = WebManager::FindInScene();
    if (!webManager)
        Log("***EditLevelDetailUI failed to find WebManager");

    shareButton->SetActive(!isLevelShared);
    unshareButton->SetActive(isLevelShared);
    // Nothing can be pressed until the answer about the player is in. Of share and unshare just
    // one is visible, while sync stays in view and explains itself when it can't be used.
    for (const auto& action : {shareButton, unshareButton, syncButton})
        action->Disable();
    cloudStatusText->SetText("");
    // The waiting picture has to come before the request, so that the answer replaces it and not
    // the other way round.
    statsPanel->cloudStatusImage->StartWaiting();
    GameManager::GetCloudDataManager().ValidatePlayerNameAndStatus(
        WhileAlive([this](const std::string& error) { RefreshPlayerStatus(error); }));

    // The player's own counts are shown straight away; the cloud's are asked for only when the
    // level is shared.
    statsPanel->SetLevel(levelData->levelId);
    statsPanel->RefreshLevelStats(tryCount, victoryCount, 0);
    if (isLevelShared)
        statsPanel->RefreshCloudLevelStats(webManager);
}

void LevelSharingPanel::RefreshPlayerStatus(const std::string& error) {
    // A failed check does not lock the panel: the status known from before is used instead.
    if (!error.empty())
        Log("EditLevelDetailUI.RefreshPlayerStatus failed with error {}; forging ahead with stale status", error);

    // Timestamps sort in time order as texts, and an absent one first.
    const CloudDataManager& record = GameManager::GetCloudDataManager();
    const std::string editTime = record.GetPlayerLevelEditTimestamp(levelData->levelId);
    const std::string shareTime = record.GetPlayerLevelSyncTimestamp(levelData->levelId);
    // Synced means that the last sending is later than the last edit. A shared level without an
    // edit time counts as synced, because an empty text sorts before any timestamp.
    const bool isSynced = isLevelShared && editTime < shareTime;
    const std::string refusal = DescribeRefusal();
    ShowCloudStatus(!refusal.empty() ? cloudNoAccessSprite
                    : isSynced       ? cloudCheckSprite
                                     : cloudExSprite,
                    DescribeCloudStatus(isLevelShared, isSynced));

    const auto& toggleButton = isLevelShared ? unshareButton : shareButton;
    if (!refusal.empty()) {
        // The limit bars sharing but not unsharing, so a player who has reached it can still make
        // room.
        toggleButton->Disable(refusal);
    } else if (!isLevelShared && HasTooManySharedLevels()) {
        toggleButton->Disable(Localize("too many shared levels"));
    } else {
        toggleButton->Enable();
        // Both waits count from the last sending: after one at 10:00 the button becomes available
        // at 10:30.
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

// Sends a change, which books it in the local record at once. By the reply the card may show another level, or none:
// the record is settled all the same, and the card shows the outcome only for the same level, a failure under the
// button that was pressed.
void LevelSharingPanel::BeginChange(SharedLevelAction action, Ref<CloudActionButton> button, VoidDelegate onSuccess) {
    // Copied because levelData may belong to another level when the reply comes. Callers have to
    // check webManager first, as it is dereferenced below.
    const std::string levelId = levelData->levelId;
    // The badge is captured at the press, so the reply updates the button of the level that was
    // changed even if Init has since set another. It reads the settled record, which takes the
    // badge back after a failure.
    SharedLevelChanges::Send(*webManager, action, levelData, WhileAlive([=, this, badge = levelButton](bool succeeded) {
        if (badge)
            badge->UpdateLevelShared(GameManager::GetCloudDataManager().IsLevelShared(levelId));
        if (levelData->levelId != levelId)
            return;
        if (succeeded)
            onSuccess();
        else
            button->Disable(Localize("sorry, an error occurred"));
    }));
    // Shows the expected outcome before the reply: shared after share and sync, not shared after
    // unshare.
    if (levelButton)
        levelButton->UpdateLevelShared(action != SharedLevelAction::unshare);
}

void LevelSharingPanel::ShareButtonPressed() {
    if (!webManager)
        return;
    // Locks the button against a second press while the request is under way, and clears the sync
    // button's note, which told the player to share first.
    shareButton->MakeUnusable();
    syncButton->ClearStatus();
    BeginChange(SharedLevelAction::share, shareButton, [this] {
        GameManager::PlaySound("fanfare", soundAudioSource);
        shareButton->Disable(Localize("shared"));
        ShowCloudStatus(cloudCheckSprite, "level is shared");
        // Lets the card lock its delete button. This runs only if the card still shows the level
        // that was sent.
        sharedCallback();
    });
}

void LevelSharingPanel::SyncButtonPressed() {
    if (!webManager)
        return;
    syncButton->MakeUnusable();
    unshareButton->ClearStatus();
    BeginChange(SharedLevelAction::sync, syncButton, [this] {
        GameManager::PlaySound("celebrate", soundAudioSource);
        syncButton->Disable(Localize("synced"));
        ShowCloudStatus(cloudCheckSprite, "level is shared");
    });
}

void LevelSharingPanel::UnshareButtonPressed() {
    if (!webManager)
        return;
    unshareButton->MakeUnusable();
    // Sync is locked too, since a level being withdrawn has nothing to update. A failure is
    // reported under the unshare button.
    syncButton->MakeUnusable();
    syncButton->ClearStatus();
    BeginChange(SharedLevelAction::unshare, unshareButton, [this] {
        unshareButton->Disable(Localize("unshared"));
        ShowCloudStatus(cloudExSprite, "level is not shared");
    });
}

} // namespace flonk
