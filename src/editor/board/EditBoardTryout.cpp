// Playing the level on the editor's own board, and coming back from it.
#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/BoardStateManager.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSuite.h"
#include "screens/common/ValidationMessageUI.h"
#include "screens/level/EmitterInfoUI.h"
#include "screens/level/ReadoutUI.h"

namespace flonk {
namespace {

// Swaps the editable level for a playable one on the same board, and later swaps it back. Starting
// validates the edited data, tears the level down and builds it through the base class. Leaving
// needs a quiet board: OnEndTryoutButtonPressed either ends the tryout or schedules itself again,
// until the board is quiet or the wait has run out. The start time and the in-progress flag in the
// edit state carry this from one attempt to the next.
constexpr float checkEndTryoutWaitTime = 1;
constexpr float forceEndTryoutWaitTime = 5; // at normal speed

std::string_view ReasonToWait(const Board& board) {
    return board.IsMatching()                     ? "board is matching"
           : board.IsCascadePendingOrInProgress() ? "board is cascading"
           : board.AnySpotIsActive()              ? "board is busy"
                                                  : "board is shuffling";
}

// They would otherwise greet the next tryout.
void HideNotices(const BoardSceneRefs& refs) {
    refs.infoMessageUI->Hide();
    refs.emitterInfoPanel->SetActive(false);
    refs.spawnEmitterInfoPanel->SetActive(false);
    refs.shuffleCanvas->SetActive(false);
}

} // namespace

void EditBoard::OnStartTryoutButtonPressed() {
    ClearSelection();
    HideValidationErrorMessage();
    UpdateEditLevelData();
    // Needs the UpdateEditLevelData call above, since the checks read the level data. A refusal
    // returns before anything is torn down, so the editor stays as it was.
    if (!ValidateEditLevelGoals() || !ValidateEditLevelStructure()) {
        PlaySoundBuzzer();
        return;
    }

    editUI->SetActive(false);
    GetReadoutUI()->SetActive(true);
    DestroyLevel();
    // The qualified call bypasses this class's own InitLevel, which EndTryout uses to set up the
    // editable board again.
    Board::InitLevel();
    InitBoardWorldOffset(true);
    ShowTryoutTitle();
    AdjustLRPanels();
    GetReadoutUI()->UpdateMovesUsed("");
    SetNeedCascade();
    SetNeedMatch();
    EnableSuggestedMoveAnim();
}

// A new level and a clone are tried under the number that saving will give them, after the suite's last level.
void EditBoard::ShowTryoutTitle() {
    const unsigned editNumber = GameManager::GetEditLevelNumber();
    const bool isAppended = editNumber == 0 || GameManager::GetEditLevelClone();
    const auto suite = GameManager::GetLevelSuite();
    // In a suite that starts at 101 and has 20 levels, a new level or a clone shows 101 + 20 =
    // 121; an existing level 107 shows 107.
    const unsigned number =
        isAppended ? suite->GetFirstLevelNumber() + static_cast<unsigned>(suite->GetLevelCount()) : editNumber;
    const std::string& title = GetEditLevelData().title;
    GetReadoutUI()->UpdateLevelTitle(number, title.empty() ? "(" + Localize("level name") + ")" : title,
                                     GetLevelGoalSummaryText(), GetLevelDataSourceNumberTitle(true), false);
}

void EditBoard::IncUsedMoveCount(unsigned delta) {
    Board::IncUsedMoveCount(delta);
    GetReadoutUI()->UpdateMovesUsed(fmt::format("{} {}", Localize("used:"), GetUsedMoveCount()));
}

// From the first attempt to leave that had to wait until the editable board stands again.
bool EditBoard::IsEndLevelInProgress() const {
    // Both are needed: a tryout that ends at once never sets a start time, so only the flag covers
    // it.
    return edit->checkEndTryoutStartTime != 0 || edit->isEndTryoutInProgress;
}

void EditBoard::OnEndTryoutButtonPressed() {
    if (edit->isEndTryoutInProgress || !IsTryoutModeActive())
        return;
    if (state->ending.forceEndLevel || IsQuiet())
        EndTryout();
    else
        WaitToEndTryout();
}

bool EditBoard::IsQuiet() const {
    return boardStateManager->IsIdle() && !IsMatching() && !IsCascadePendingOrInProgress() &&
           GetActiveZapCount() <= 0 && !IsDelayedZapping() && !IsShifting() && !IsShuffleDying() && !AnySpotIsActive();
}

void EditBoard::WaitToEndTryout() {
    Log("OnEndTryout waiting because {}", ReasonToWait(*this));
    double& startTime = edit->checkEndTryoutStartTime;
    // Zero means that no wait is running, so the first attempt only notes the time. Later ones
    // measure against it: at speed 2 the limit is 5 / 2 = 2.5. Passing the limit only sets the
    // flag; the attempt scheduled below then acts on it.
    if (startTime == 0)
        startTime = Time::Now();
    else if (Time::HasPassed(startTime, forceEndTryoutWaitTime / GameManager::GetSpeed()))
        state->ending.forceEndLevel = true;
    CallAfter("OnEndTryoutButtonPressed", checkEndTryoutWaitTime, [this] { OnEndTryoutButtonPressed(); });
}

// Tearing the level down also cancels any further attempts to leave.
void EditBoard::EndTryout() {
    edit->isEndTryoutInProgress = true;
    HidePowerupActivatePanel();
    DeInitVersusReadouts();
    HideNotices(GetSceneRefs());
    GetReadoutUI()->InitScoreBar(0);
    DestroyLevel();

    GetReadoutUI()->SetActive(false);
    editUI->SetActive(true);
    InitLevel();
    // Cleared only after InitLevel, so IsEndLevelInProgress holds throughout the rebuild. The
    // start time goes back to zero so that the next tryout measures its own wait.
    edit->isEndTryoutInProgress = false;
    edit->checkEndTryoutStartTime = 0;
}

} // namespace flonk
