/*
 * Fills the card of a lost level and carries out its buttons. Init draws everything from the
 * board's state, after which OnFixedStep keeps the wheel's waiting time current. Both kinds of
 * rescue record their use on the board and end in Rescue, which hides the card and resumes the
 * try; the other buttons restart or abandon it.
 */
#include "screens/level/endings/LevelDefeatUI.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "foundation/components/ButtonSqueeze.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSpecs.h"
#include "hub/player/PlayerDataManager.h"
#include "screens/common/Bullet.h"
#include "screens/level/RetryTerms.h"
#include "screens/level/endings/EndingTitles.h"
#include "screens/level/endings/KudoPanel.h"
#include "screens/level/endings/RescueWheel.h"
#include "screens/level/events/EventKudos.h"

namespace flonk {
namespace {

constexpr char bonusMovesPowerup[] = "bonusmoves5";
// The powerup's name above, and the button's caption and icon in the layout, say 5 too, so they
// have to change together.
constexpr unsigned bonusMovesPerPowerup = 5;
constexpr float wheelCooldownMinutes = 5;
constexpr char baseSpinForMovesButtonDesc[] = "spin for 2•3•4 free bonus moves";

// Adds up the items left and averages the missing fractions over the missed goals only. With 5 of
// 20 items and 500 of 1000 points left, itemCount is 5 and meanFraction is (0.25 + 0.5) / 2 =
// 0.375.
Shortfall MeasureShortfall(const Board& board) {
    Shortfall shortfall;
    float missedGoals = 0;
    for (const LevelGoalSpec& goal : board.GetLevelGoalList()) {
        // A goal with a count of 0 would divide by zero below.
        if (board.IsLevelGoalReached(goal) || goal.count == 0)
            continue;
        const unsigned remaining = board.GetLevelGoalRemainingCount(goal);
        if (goal.flavor != "score")
            shortfall.itemCount += remaining;
        shortfall.meanFraction += static_cast<float>(remaining) / static_cast<float>(goal.count);
        ++missedGoals;
    }
    if (missedGoals > 0)
        shortfall.meanFraction /= missedGoals;
    return shortfall;
}

KudoSpec GoalKudo(const Board& board, const LevelGoalSpec& goal) {
    KudoSpec kudo{board.IsLevelGoalReached(goal) ? "check" : "x", board.GetLevelGoalText(goal)};
    // With 5 left of 20 the text adds "(you got 15)". The upper bound keeps the unsigned
    // subtraction from wrapping round.
    if (const unsigned remaining = board.GetLevelGoalRemainingCount(goal); remaining >= 1 && remaining <= goal.count)
        kudo.kudoText += " " + Localize("(you got 1)", "(you got 2)", goal.count - remaining);
    return kudo;
}

std::string ReplayLine(const RetryTerms& terms, bool isVersusDefeat) {
    const std::string offer = Localize(isVersusDefeat ? "take another shot:" : "...or take another shot:");
    // Before a move is used the offer stands without terms. After that, free retries are named
    // first, then the tries left, and with 0 lives the offer itself gives way to the refusal.
    if (!terms.anyMovesUsed)
        return offer;
    if (!terms.CostsALife())
        return JoinWithBullet(offer, Localize("unlimited retries"));
    return terms.lives > 0 ? JoinWithBullet(offer, terms.TriesAvailableText()) : Localize("no more tries available");
}

} // namespace

void LevelDefeatUI::Init(Ref<Board> initBoard) {
    board = initBoard;
    titleText->SetText(Localize(PickTitle()));
    scoreText->SetText(Localize("final score:") + " " + Utils::GetUintString(board->GetScore()));
    // The card has to be active before the kudo list starts, because a hidden KudoPanel stops at
    // its first line.
    SetActive(true);
    kudoPanel->Init(ListKudos(), board);
    ShowRescueOffers();
    ShowReplayTerms();
}

std::string LevelDefeatUI::PickTitle() const {
    if (board->IsVersusLevel() && board->GetRemainingMoveCount() == 0)
        return "out of moves!";
    // When the zapbot has won, the title is standard without a draw, and the shortfall is not
    // measured.
    const bool standard = board->IsVersusLevelDefeat() || Random::Int(0, 3) == 1;
    return Random::Pick(standard ? StandardDefeatTitles() : DefeatTitles(MeasureShortfall(*board)));
}

std::vector<KudoSpec> LevelDefeatUI::ListKudos() const {
    const std::vector<LevelGoalSpec>& goals = board->GetLevelGoalList();
    // A single line stands for all goals here, and event kudos are left out.
    if (board->IsVersusLevelDefeat())
        return {
            {"x", Localize(goals.size() == 1 ? "zapbot reached the goal first" : "zapbot reached the goals first")}};

    std::vector<KudoSpec> kudos;
    for (const LevelGoalSpec& goal : goals)
        kudos.push_back(GoalKudo(*board, goal));
    std::ranges::move(EventKudos(*board, false), std::back_inserter(kudos));
    return kudos;
}

void LevelDefeatUI::ShowRescueOffers() {
    continuePanel->SetActive(!board->IsVersusLevelDefeat());
    const unsigned powerupCount = GameManager::GetPowerupCount(bonusMovesPowerup);
    useBonusMovesPowerupButton->SetInteractable(powerupCount > 0);
    useBonusMovesCountText->SetText(Localize("(1 available)", "(2 available)", powerupCount));
    UpdateCooldownTimer();
}

void LevelDefeatUI::ShowReplayTerms() {
    const RetryTerms terms = RetryTerms::Now(*board);
    retryButton->Squeeze()->SetInteractable(terms.CanRetry());
    retryText->SetText(ReplayLine(terms, board->IsVersusLevelDefeat()));
    infiniTryPanel->SetActive(terms.infiniTries);
}

void LevelDefeatUI::OnFixedStep() {
    if (!Time::IsReached(nextCooldownTimerUpdate))
        return;
    // At 12.7 the next update falls at 13, so the text changes on whole seconds and not at every
    // step. The initial 0 lets the first update come at once.
    nextCooldownTimerUpdate = std::floor(Time::Now()) + 1;
    UpdateCooldownTimer();
}

void LevelDefeatUI::UpdateCooldownTimer() {
    // An empty text means that the wheel is ready: the button is enabled and shows the bare offer.
    // Otherwise the remaining time goes on a second line.
    const std::string timeLeft = GameManager::GetCooldownRemTime();
    const std::string offer = Localize(baseSpinForMovesButtonDesc);
    spinForMovesButtonTitleText->SetText(timeLeft.empty() ? offer : offer + "\n" + timeLeft);
    spinForMovesButton->SetInteractable(timeLeft.empty());
}

void LevelDefeatUI::UseBonusMovesPowerupButtonPressed() {
    // The count is read again at the press, so a powerup spent since the card was drawn gives no
    // moves.
    if (GameManager::GetPowerupCount(bonusMovesPowerup) == 0)
        return;
    GameManager::GetPlayerDataManager().DecPowerupCount(bonusMovesPowerup, 1);
    board->IncPowerupUseCount(1);
    Rescue(bonusMovesPerPowerup);
}

// The try's record counts rescues by the wheel as adverts watched.
void LevelDefeatUI::SpinForMovesButtonPressed() {
    // Pressing the button only opens the wheel. The advert count, the new cooldown and the rescue
    // wait until it reports the moves won.
    spinPanel->Open(board, WhileAlive([this](unsigned moves) {
                        board->IncAdWatchCount(1);
                        GameManager::ResetCooldownTimer(wheelCooldownMinutes);
                        Rescue(moves);
                    }));
}

void LevelDefeatUI::Rescue(unsigned moves) {
    SetActive(false);
    board->RestoreLevelTry(moves);
}

void LevelDefeatUI::ReplayButtonPressed() {
    // The button's state dates from Init, so the terms are worked out afresh before the restart.
    if (RetryTerms::Now(*board).CanRetry())
        board->RestartLevelTry();
}

// The card goes, so that nothing on it can log or rescue the try a second time.
void LevelDefeatUI::AbandonButtonPressed() {
    SetActive(false);
    board->AbandonLevelTry();
}

} // namespace flonk
