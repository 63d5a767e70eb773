// Asking for states, telling whether the board is at rest, and the safety net under a board that is.
#include "board/BoardPlayState.h"
#include "board/BoardStateManager.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float idleSafetyNetDeltaTime = 2;

bool IsAtWork(const Ref<Spot>& spot) {
    if (spot->IsBusy() || spot->IsPreZapping())
        return true;
    const Ref<Item> item = spot->GetItem();
    return item && (item->IsMoving() || item->IsZapCombining() || item->IsZapAsyncing() || item->IsQueuedForZap() ||
                    item->IsQueuedForDestroy());
}

} // namespace

void Board::SetNeedCascade() {
    boardStateManager->SetStateIsReady("cascade");
}

void Board::SetNeedMatch() {
    boardStateManager->SetStateIsReady("match");
}

void Board::SetNeedShift() {
    boardStateManager->SetStateIsReady("shift");
}

void Board::SetNeedCaboose() {
    boardStateManager->SetStateIsReady("caboose");
}

const std::string& Board::GetBoardState() const {
    return boardStateManager->GetActiveState();
}

double Board::GetLastStateChangeTime() const {
    return boardStateManager->GetLastStateChangeTime();
}

bool Board::AnySpotIsActive() const {
    return !state->activePellets.empty() || std::ranges::any_of(state->grid.boardSpots, IsAtWork);
}

// A state runs or is due, or a zap or a shuffle has yet to report.
bool Board::IsWorkUnderWay() const {
    return !boardStateManager->IsIdle() || boardStateManager->AnyStateIsReady() || state->zaps.activeZapCount > 0 ||
           IsDelayedZapping() || IsShuffleDying();
}

// The last move has not run its course, or the next one is not the player's.
bool Board::IsMoveUnderWay() const {
    return IsShifting() || IsShiftDue() || IsWaitingForVersusTurnChange() || IsVersusOpponentTurn();
}

bool Board::IsDoingStuff() {
    if (IsTouchInProgress() || IsEndLevelInProgress() || IsWorkUnderWay() || IsMoveUnderWay() ||
        state->cascade.dropCount > 0 || AnySpotIsActive())
        return true;
    ItemSanityCheck(false);
    return false;
}

// A match pass overlooks moving items and asks for nothing while a spot is active, so whatever got in its way asks
// for another.
void Board::ResumeInterruptedMove() {
    if (IsShiftDue() || IsCabooseDue() || AnyMatchesAvailable())
        SetNeedMatch();
}

void Board::IdleSafetyNet() {
    EndTouchIfItemIsGone();

    double& checkTime = state->sanity.idleSafetyNetCheckTime;
    const double now = Time::Now();
    if (checkTime == 0)
        checkTime = now + idleSafetyNetDeltaTime;
    if (!Time::Reaches(now, checkTime) || !Time::HasPassed(GetLastStateChangeTime(), idleSafetyNetDeltaTime))
        return;
    checkTime = now + idleSafetyNetDeltaTime;

    if (boardProtocol->CanSwapWithoutMatch() || IsTouchInProgress() || IsEndLevelInProgress() || IsWorkUnderWay())
        return;
    if ((IsShiftDue() || IsCabooseDue()) && !AnySpotIsActive()) {
        Log("IdleSafetyNet found unfinished move");
        SetNeedMatch();
        return;
    }
    if (IsMoveUnderWay())
        return;
    if (!state->activePellets.empty()) {
        Log("IdleSafetyNet early exit because active pellets");
        return;
    }
    if (AnyItemIsZapAsyncing()) {
        Log("IdleSafetyNet early exit because zap asyncing item(s)");
        return;
    }

    // Items on the move would look misplaced to the check, and would hide the moves that they offer.
    if (AnySpotIsActive())
        return;
    ItemSanityCheck(false);
    if (AnyMatchesAvailable()) {
        Log("IdleSafetyNet found dangling match");
        SetNeedMatch();
    } else if (!AnyValidMoves()) {
        Log("IdleSafetyNet found no valid moves, no dangling matches and no board activity, initiating shuffle");
        ShuffleItemsOrDieTrying();
    }
}

} // namespace flonk
