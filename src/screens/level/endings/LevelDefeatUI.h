#pragma once

#include "kit/Modal.h"
#include "screens/level/endings/KudoSpec.h"

namespace flonk {

class Board;
class KudoPanel;
class RescueWheel;

// The card of a lost level: how close it was, and the ways on. A rescue, by powerup or by the wheel, lets the same
// try go on with more moves; there is none once the zapbot has won.
class LevelDefeatUI : public Modal {
public:
    LevelDefeatUI();

    // The try has not been logged yet.
    void Init(Ref<Board> initBoard);

    void OnFixedStep() override;

private:
    void BuildRescueOffers();
    void BuildExits();

    std::string PickTitle() const;
    std::vector<KudoSpec> ListKudos() const;
    void ShowRescueOffers();
    void ShowReplayTerms();
    void UpdateCooldownTimer();

    void UseBonusMovesPowerupButtonPressed();
    void SpinForMovesButtonPressed();
    void Rescue(unsigned moves);
    void ReplayButtonPressed();
    void AbandonButtonPressed();

    Ref<Label> titleText;
    Ref<Label> scoreText;
    Ref<KudoPanel> kudoPanel;
    Ref<Widget> continuePanel;
    Ref<Button> useBonusMovesPowerupButton;
    Ref<Label> useBonusMovesCountText;
    Ref<Button> spinForMovesButton;
    Ref<Label> spinForMovesButtonTitleText;
    Ref<RescueWheel> spinPanel;
    Ref<Label> retryText;
    Ref<GlossButton> retryButton;
    Ref<Widget> infiniTryPanel;
    Ref<Board> board;
    double nextCooldownTimerUpdate = 0;
};

} // namespace flonk
