/*
 * Builds the widgets of the defeat card once, in the constructor, and keeps those that the rest of
 * LevelDefeatUI changes later. The card is put together from heading and kudo list through the
 * rescue offers to the exits. Texts that depend on the try start without their content and are
 * filled in by Init.
 */
#include "kit/Ui.h"
#include "screens/level/InfiniTryBadge.h"
#include "screens/level/endings/KudoPanel.h"
#include "screens/level/endings/LevelDefeatUI.h"
#include "screens/level/endings/RescueWheel.h"

namespace flonk {

LevelDefeatUI::LevelDefeatUI() : Modal(820) {
    auto heading = Ui(card).Column(2);
    titleText = heading.Title("titleText").FontSize(48);
    scoreText = heading.Caption("scoreText").FontSize(24);
    kudoPanel = card->Add<KudoPanel>("kudoPanel");
    BuildRescueOffers();
    BuildExits();
    // The wheel belongs to the modal and not to the card, and stays hidden until the spin button
    // opens it.
    spinPanel = AddHidden<RescueWheel>("spinPanel");
}

void LevelDefeatUI::BuildRescueOffers() {
    auto panel = Ui(card).Column(8).Named("continuePanel");
    // Both offers share this parent, so ShowRescueOffers can hide them with one call.
    continuePanel = panel;
    auto offers = panel.Row(16).Height(124);

    auto powerup = offers.Button("useBonusMovesPowerupButton", "use a\n5-move powerup", palette::purple).Grow();
    powerup.Icon(Sprite("powerups/bonusmoves5"), 76).OnClick({this, &LevelDefeatUI::UseBonusMovesPowerupButtonPressed});
    useBonusMovesPowerupButton = powerup;
    Ui(powerup->TitleText()).Named("useBonusMovesTitleText").FontSize(25).Wrap().Grow();
    useBonusMovesCountText = Ui(powerup->SubtitleText()).Named("useBonusMovesCountText");

    // The title is empty because UpdateCooldownTimer writes it, sometimes with a second line for
    // the waiting time.
    auto spin = offers.Button("spinForMovesButton", "", palette::green).Grow();
    spin.Icon(Sprite("level/wheel"), 76).OnClick({this, &LevelDefeatUI::SpinForMovesButtonPressed});
    spinForMovesButton = spin;
    spinForMovesButtonTitleText = Ui(spin->TitleText()).Named("spinForMovesButtonTitleText").FontSize(25).Wrap().Grow();
}

void LevelDefeatUI::BuildExits() {
    auto panel = Ui(card).Column(8);
    retryText = panel.Text("retryText").FontSize(24);
    auto buttons = panel.Row(16).Height(80);
    buttons.Button("abandonButton", "home", palette::navy)
        .Icon("home")
        .Grow()
        .OnClick({this, &LevelDefeatUI::AbandonButtonPressed});
    auto replay = buttons.Button("retryButton", "replay").Icon("restart").Squeeze().Grow();
    retryButton = replay.OnClick({this, &LevelDefeatUI::ReplayButtonPressed});
    // As a child of the replay button, the badge moves with it; ShowReplayTerms switches it on for
    // infinite tries.
    infiniTryPanel = replay.Add<InfiniTryBadge>("infiniTryPanel");
}

} // namespace flonk
