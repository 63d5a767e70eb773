/*
 * Lays out the pause card once, in the constructor, and brings the parts that depend on the
 * player's tries up to date in OnShown. Those parts are the restart button, its badge and the two
 * captions, which all follow from one RetryTerms value. Resume, restart and abandon are passed on
 * through listener lists, while help opens a screen of its own.
 */
#include "screens/level/PauseUI.h"

#include "board/Board.h"
#include "foundation/components/ButtonSqueeze.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/cards/HelpUI.h"
#include "screens/common/Bullet.h"
#include "screens/level/InfiniTryBadge.h"
#include "screens/level/RetryTerms.h"
#include "screens/settings/NowPlayingPanel.h"
#include "screens/settings/SoundControls.h"

namespace flonk {
namespace {

// The order of the tests decides the text. Free retries come before the life count, so a player
// with 0 lives on a shared level reads "unlimited retries" and not "no more tries available". The
// result is empty when no move has been used, since a restart then costs nothing.
std::string RestartCostText(const RetryTerms& terms) {
    if (!terms.anyMovesUsed || terms.infiniTries)
        return {};
    if (terms.unlimitedRetries)
        return Localize("unlimited retries");
    if (terms.lives == 0)
        return Localize("no more tries available");
    return JoinWithBullet(Localize("costs 1 try"), terms.TriesAvailableText());
}

} // namespace

PauseUI::PauseUI(Ref<Board> board) : Modal(760), board(board) {
    AddTitle("paused");
    soundControls = Ui(card).Well().Add<SoundControls>("soundControls");
    nowPlayingPanel = card->Add<NowPlayingPanel>("nowPlayingPanel");
    BuildWaysOn();
}

void PauseUI::BuildWaysOn() {
    auto exits = Ui(card).Row(16);
    auto restart = exits.Column(4).Grow().Align(anchor::top);
    auto restartButton = restart.Button("retryButton", "restart", palette::orange).Icon("restart").Squeeze();
    retryButton = restartButton.OnClick({this, &PauseUI::RestartButtonPressed});
    infiniTryPanel = restartButton.Add<InfiniTryBadge>("infiniTryPanel");
    retryTriesRemainingText = restart.Caption("retryTriesRemainingText").FontSize(19).Wrap();

    auto abandon = exits.Column(4).Grow().Align(anchor::top);
    abandon.Button("abandonButton", "abandon", palette::red)
        .Icon("home")
        .OnClick({this, &PauseUI::AbandonButtonPressed});
    abandonTriesRemainingText = abandon.Caption("abandonTriesRemainingText").FontSize(19).Wrap();

    auto last = Ui(card).Row(16).Height(84);
    last.Button("helpButton", "help", palette::navy).Icon("help").Grow().OnClick({this, &PauseUI::HelpButtonPressed});
    last.Button("resumeButton", "resume", palette::green)
        .Icon("play")
        .Grow()
        .OnClick({this, &PauseUI::ResumeButtonPressed});
}

void PauseUI::SetAudioSources(Ref<AudioSource> soundSource, Ref<AudioSource> musicSource) {
    soundControls->SetSoundAudioSource(soundSource);
    nowPlayingPanel->SetMusicAudioSource(musicSource);
}

void PauseUI::OnShown() {
    // Read afresh at each showing, since moves and lives can change between two pauses.
    const RetryTerms terms = RetryTerms::Now(*board);
    retryButton->Squeeze()->SetInteractable(terms.CanRetry());
    retryTriesRemainingText->SetText(RestartCostText(terms));
    infiniTryPanel->SetActive(terms.infiniTries);
    // The life count plays no part here, so the caption also shows when the player has 0 lives and
    // the restart button is disabled.
    abandonTriesRemainingText->SetText(terms.CostsALife() ? Localize("1 try used") : "");
}

void PauseUI::ResumeButtonPressed() {
    // Hidden first, so the listeners run with the screen already closed.
    SetActive(false);
    resumeButtonListeners.Notify();
}

void PauseUI::HelpButtonPressed() {
    // Made at the first press and used again after that. It is a child of this screen's parent, so
    // it does not lie inside the pause card.
    if (!helpCanvas)
        helpCanvas = Parent()->AddHidden<HelpUI>("helpCanvas");
    helpCanvas->Init(true);
}

// The screen stays up until the scene changes.
void PauseUI::RestartButtonPressed() {
    // The terms are read again because they may have changed since OnShown set the button. If a
    // retry is no longer possible, the press does nothing.
    if (RetryTerms::Now(*board).CanRetry())
        restartButtonListeners.Notify();
}

void PauseUI::AbandonButtonPressed() {
    SetActive(false);
    abandonButtonListeners.Notify();
}

} // namespace flonk
