/*
 * Runs the like and flag buttons from the player's stored record. SetLevel shows the record with
 * the buttons disabled, and Refresh enables them or gives the reason against it. Presses go out to
 * the listeners; the owner calls ToggleLike for a like, and handles flags itself before reporting
 * through ShowFlagsSaved or ShowFlagsFailed.
 */
#include "screens/cards/cloud/LikeAndFlagPanel.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "screens/cards/cloud/CloudActionButton.h"
#include "screens/cards/cloud/LevelFlags.h"
#include "server/CloudDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

// Dark, so that the grey of an unlit icon shows on them.
constexpr Color likeFace = Color::Hex(0x74205f);
constexpr Color flagFace = Color::Hex(0x263a80);

// The wait before a like or a flag can be changed again.
constexpr double minToggleLikeDeltaMinutes = 29;
constexpr double minToggleFlagDeltaMinutes = 29;

// A level without a record gets a default one, so callers need no check.
CloudLevelLikeSpec LoadLike(const std::string& levelId) {
    return GameManager::GetCloudDataManager().GetCloudLevelLikeSpec(levelId).value_or(CloudLevelLikeSpec());
}

void StoreLike(const std::string& levelId, bool like) {
    GameManager::GetCloudDataManager().SetCloudLevelLikeSpec(levelId, like, Utils::GetLocalTimestamp());
}

} // namespace

LikeAndFlagPanel::LikeAndFlagPanel(Wording wording) : Widget(Layout::Grid(2, 10)), wording(std::move(wording)) {
    likeAction = Add<CloudActionButton>("likeAction", "likeButton", "like", likeFace,
                                        Listener<>(this, [this] { likeButtonListeners.Notify(); }));
    flagAction = Add<CloudActionButton>("flagAction", "flagButton", "flag", flagFace,
                                        Listener<>(this, [this] { flagButtonListeners.Notify(); }));
}

void LikeAndFlagPanel::SetLevel(const std::string& newLevelId) {
    levelId = newLevelId;
    ShowRecord();
    likeAction->Disable();
    flagAction->Disable();
}

void LikeAndFlagPanel::Refresh(bool mustPlayFirst) {
    ShowRecord();
    // One obstacle closes both buttons, and any waits are then not looked at.
    if (const std::string obstacle = FindObstacle(mustPlayFirst); !obstacle.empty()) {
        likeAction->Disable(Localize(obstacle));
        flagAction->Disable(Localize(obstacle));
        return;
    }
    // Enabling ends any wait, so it must come before the WaitAfter calls. A like stored 10 minutes
    // ago then leaves 19 of the 29 minutes to wait.
    likeAction->Enable();
    flagAction->Enable();
    // Only a standing like has to wait; one that was withdrawn may be given again at once.
    if (prevLike)
        likeAction->WaitAfter(LoadLike(levelId).timestamp, minToggleLikeDeltaMinutes);
    if (const auto flagRecord = GameManager::GetCloudDataManager().GetCloudLevelFlagSpec(levelId))
        flagAction->WaitAfter(flagRecord->timestamp, minToggleFlagDeltaMinutes);
}

// Returns the first obstacle found, as English text for Refresh to localize, or an empty string if
// there is none. The order decides which reason the player sees when several hold.
std::string LikeAndFlagPanel::FindObstacle(bool mustPlayFirst) const {
    if (!Device::IsInternetReachable())
        return "no internet";
    if (!GameManager::GetPlayerStatus().empty())
        return "you're " + GameManager::GetPlayerStatus();
    if (mustPlayFirst)
        return "play level first";
    if (GameManager::GetLevelDataManager().GetCloudLevelStats(levelId).playerId == GameManager::GetPlayerId())
        return "this is your level";
    return {};
}

void LikeAndFlagPanel::ShowRecord() {
    prevLike = LoadLike(levelId).like;
    ShowLike(prevLike);
    ShowFlags();
}

void LikeAndFlagPanel::ShowLike(bool like) {
    likeAction->SetLook(like ? "liked" : "like", like);
}

void LikeAndFlagPanel::ShowFlags() {
    const bool isFlagged = LevelFlags::Load(levelId).Any();
    flagAction->SetLook(isFlagged ? "flagged" : "flag", isFlagged);
}

void LikeAndFlagPanel::ToggleLike(WebManager& webManager, const Ref<AudioSource>& soundAudioSource,
                                  Callback<bool> confirmed) {
    // Flipped before the reply, so IsLiked already gives the new state. The button's look stays as
    // it was until the server confirms.
    const bool like = prevLike = !prevLike;
    // Keeps a second press from sending the opposite like while this one is under way.
    likeAction->Disable();
    StoreLike(levelId, like);
    GameManager::PlaySound("fanfare", soundAudioSource);

    const auto onReply = [this, likedId = levelId, like, confirmed](const WebActionStatusSpec& status,
                                                                    const std::string& error) {
        if (!error.empty()) {
            Log("{} server error: {}", wording.logName, error);
            TakeLikeBack(likedId, like);
            return;
        }
        Log("{} {} saved to web server: actionstatus {} txt {}", wording.logName, like ? "True" : "False",
            status.actionstatustype, status.actionstatustext);
        // The labels and the button belong to the level now on show, so a reply for another one
        // stops here.
        if (!status.IsSuccess() || likedId != levelId)
            return;
        ShowLike(like);
        // A withdrawn like can be given again right away, while a new one leaves the button
        // disabled until the next Refresh.
        if (!like)
            likeAction->Enable();
        confirmed(like);
    };
    webManager.PlayerLevelLike(levelId, like, WhileAlive(onReply));
}

// Takes the like that failed, so its opposite is the state before the press. It is stored first
// because ShowRecord reads prevLike back from the record.
void LikeAndFlagPanel::TakeLikeBack(const std::string& likedId, bool like) {
    StoreLike(likedId, !like);
    if (likedId != levelId)
        return;
    ShowRecord();
    likeAction->Disable(wording.errorText);
}

// Reads the stored flags, so the owner must have stored them before this call.
void LikeAndFlagPanel::ShowFlagsSaved() {
    ShowFlags();
    flagAction->Disable();
}

void LikeAndFlagPanel::ShowFlagsFailed() {
    ShowFlags();
    flagAction->Disable(wording.errorText);
}

} // namespace flonk
