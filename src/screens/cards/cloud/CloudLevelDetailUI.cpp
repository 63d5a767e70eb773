/*
 * Fills a level card with what is already stored about a shared level, then brings it up to date
 * from the server. Init runs the whole sequence: the base class looks up the level, the panels
 * show stored results and counts, and AskServer sets off the check of the player and the fetch of
 * the counts. The like and flag buttons stay disabled until the player check is answered. Flags
 * are saved in the player's record before they are sent, and restored on a server error. As the
 * card is reused, replies carry the id of their own level and are compared with the one on show.
 */
#include "screens/cards/cloud/CloudLevelDetailUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/cards/cloud/CloudStatsPanel.h"
#include "screens/cards/cloud/CloudStatusIcon.h"
#include "screens/cards/cloud/FlagForm.h"
#include "screens/cards/cloud/LikeAndFlagPanel.h"
#include "screens/cards/level/VersusMarks.h"
#include "screens/cards/level/ZapbotPlayButton.h"
#include "server/CloudDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr Color ogPlayerColor = Color::Hex(0xffa85c);

} // namespace

CloudLevelDetailUI::CloudLevelDetailUI() {
    using Self = CloudLevelDetailUI;
    playerNameText = Ui(headingPanel).Caption("playerNameText").FontSize(23).MaxHeight(32);
    victoryMarks = detailPanel->Add<VersusMarks>("victoryMarks", 52);
    statsPanel = detailPanel->Add<CloudStatsPanel>("statsPanel", "CloudLevelDetailUI");
    likeAndFlagPanel = detailPanel->Add<LikeAndFlagPanel>(
        "likeAndFlagPanel",
        LikeAndFlagPanel::Wording{"CloudLevelDetailUI.LikeButtonPressed", "sorry, an error occurred"});
    likeAndFlagPanel->likeButtonListeners.Add({this, &Self::LikeButtonPressed});
    likeAndFlagPanel->flagButtonListeners.Add({this, &Self::FlagButtonPressed});

    // Both sets of play buttons hang under levelPanel, so hiding that one panel for the flag form
    // takes either set away with it.
    nonVersusPanel = Ui(levelPanel).Column().Named("nonVersusPanel");
    AddPlayButton(*nonVersusPanel);
    versusPanel = Ui(levelPanel).Row().Named("versusPanel");
    AddZapbotPlayButtons(*versusPanel);

    // A direct child of the card and not of levelPanel, so the form can show while levelPanel is
    // hidden.
    flagPanel = card->AddHidden<FlagForm>("flagPanel", Listener<>(this, &Self::SaveFlagButtonPressed),
                                          Listener<>(this, &Self::CancelFlagButtonPressed), "change level flags");
}

void CloudLevelDetailUI::Init(unsigned levelNumber, const LevelCompletionSpec& record,
                              LevelActionButtonDelegate callback, Ref<AudioSource> audioSource) {
    const std::string heading = GameManager::GetCloudChapterDisplayName() + " shared level";
    // On failure levelData is null, so nothing below may run, and the card is not activated.
    if (!FillLevel(heading, levelNumber, record, std::move(callback)))
        return;
    // Copied ahead of the calls below: ShowResults reads it now, and RefreshPlayerStatus reads it
    // when the answer comes.
    levelCompletionSpec = record;
    soundAudioSource = std::move(audioSource);

    const std::string& levelId = levelData->levelId;
    const CloudChapterLevelStatSpec stats = GameManager::GetLevelDataManager().GetCloudLevelStats(levelId);
    ShowCreator(stats);
    ShowResults();
    statsPanel->SetLevel(levelId);
    // The panel keeps the higher of each count, so these two calls merge the player's own record
    // with the stored counts. With 5 tries and 2 victories here against 3 plays and 4 wins stored,
    // it shows 5 and 4.
    statsPanel->RefreshLevelStats(record.tryCount, record.victoryCount, 0);
    statsPanel->RefreshLevelStats(stats.playCount, stats.winCount, stats.likeCount);
    likeAndFlagPanel->SetLevel(levelId);
    ShowFlagPanel(false);

    AskServer();
    SetActive(true);
}

// The line is tinted rather than tagged, so that no name is ever read as rich text.
void CloudLevelDetailUI::ShowCreator(const CloudChapterLevelStatSpec& stats) {
    std::string line;
    if (!stats.playerName.empty()) {
        line = " " + Localize("created by") + " " + stats.playerName;
        if (stats.playerId == GameManager::GetPlayerId())
            line += " " + Localize("(that's you)");
    }
    playerNameText->SetText(line);
    playerNameText->SetColor(PlayerDataManager::isOGPlayerId(stats.playerId) ? ogPlayerColor : palette::softText);
}

// A versus level swaps the single play button for the three zapbot ones and reports through the
// marks and the score line; any other level uses the completion row.
void CloudLevelDetailUI::ShowResults() {
    const LevelCompletionSpec& record = levelCompletionSpec;
    const bool isVersus = levelData->IsVersus();
    versusPanel->SetActive(isVersus);
    victoryMarks->SetActive(isVersus);
    nonVersusPanel->SetActive(!isVersus);
    if (isVersus) {
        victoryMarks->ShowStatus(record.status);
        levelScoreText->SetText(record.score > 0 ? "your top score: " + Utils::GetUintString(record.score) : "");
        return;
    }
    ShowCompletion(record);
    // FillLevel writes a top score only when it is above 0, so this call makes a victory with a
    // score of 0 show one too.
    if (record.status == "victory")
        ShowTopScore(record.score);
}

void CloudLevelDetailUI::AskServer() {
    // Kept once found, so the scene is searched again only while there is none. The check of the
    // player and the stored counts go ahead without it.
    if (!webManager)
        webManager = WebManager::FindInScene();
    if (!webManager)
        Log("***CloudLevelDetailUI failed to find WebManager");

    statsPanel->cloudStatusImage->StartWaiting();
    // The id is copied into the callback, so an answer asked for level A is dropped if the card
    // has turned to level B meanwhile.
    GameManager::GetCloudDataManager().ValidatePlayerNameAndStatus(
        WhileAlive([this, levelId = levelData->levelId](const std::string& error) {
            if (IsShowing(levelId))
                RefreshPlayerStatus(error);
        }));
    statsPanel->RefreshCloudLevelStats(webManager);
}

// A failed check does not stop the card: the status already held decides the icon and the buttons.
void CloudLevelDetailUI::RefreshPlayerStatus(const std::string& error) {
    if (!error.empty())
        Log("CloudLevelDetailUI.RefreshPlayerStatus failed with error {}; forging ahead with stale status", error);
    const bool isAllowed = Device::IsInternetReachable() && GameManager::GetPlayerStatus().empty();
    statsPanel->cloudStatusImage->ShowAnswer(Sprite(isAllowed ? "cards/cloudNormal" : "cards/cloudNoAccess"));

    // With no tries on record, the buttons stay disabled and ask the player to play first.
    likeAndFlagPanel->Refresh(levelCompletionSpec.tryCount == 0);
    // The player's own like counts for at least one: a shown 0 becomes 1, while a 7 stays 7.
    if (likeAndFlagPanel->IsLiked())
        statsPanel->RefreshLevelStats(0, 0, 1);
    // Also unlocks the switches, which an earlier save may have left locked.
    flagPanel->Preset(LevelFlags::Load(levelData->levelId));
}

bool CloudLevelDetailUI::IsShowing(const std::string& levelId) const {
    return levelData && levelData->levelId == levelId;
}

void CloudLevelDetailUI::LikeButtonPressed() {
    if (webManager)
        likeAndFlagPanel->ToggleLike(*webManager, soundAudioSource,
                                     WhileAlive([this](bool like) { statsPanel->ShowLikeConfirmed(like); }));
}

void CloudLevelDetailUI::FlagButtonPressed() {
    ShowFlagPanel(!flagPanel->IsActive());
}

void CloudLevelDetailUI::ShowFlagPanel(bool on) {
    flagPanel->SetActive(on);
    levelPanel->SetActive(!on);
}

void CloudLevelDetailUI::SaveFlagButtonPressed() {
    if (!webManager)
        return;
    // A copy, since the reply may come when levelData already points to another level.
    const std::string levelId = levelData->levelId;
    const LevelFlags flags = flagPanel->ChosenFlags();
    flagPanel->Lock();
    flags.Store(levelId);

    // The earlier flags are captured now, as a Preset for another level would replace what
    // SavedFlags returns. If none were saved and the player picks the broken flag, the record says
    // broken at once and goes back to none on an error.
    const auto onReply = [this, levelId, earlier = flagPanel->SavedFlags()](const WebActionStatusSpec& status,
                                                                            const std::string& error) {
        // The record is restored before the card is touched, since ShowFlagsFailed reads it to
        // choose the button's look. It is restored even if another level is on show.
        if (!error.empty()) {
            Log("CloudLevelDetailUI.FlagButtonPressed server error: {}", error);
            earlier.Store(levelId);
        }
        if (!IsShowing(levelId) || (error.empty() && !status.IsSuccess()))
            return;
        if (error.empty())
            likeAndFlagPanel->ShowFlagsSaved();
        else
            likeAndFlagPanel->ShowFlagsFailed();
        ShowFlagPanel(false);
    };
    webManager->PlayerLevelFlag(levelId, flags.brokenLevel, flags.naughtyLevel, flags.naughtyPlayer,
                                WhileAlive(onReply));
}

} // namespace flonk
