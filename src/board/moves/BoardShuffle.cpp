// Dealing the movable items out anew, so that there is a move to make.
#include "board/BoardPlayState.h"
#include "board/BoardSceneRefs.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "items/Item.h"
#include "sim/BoardSim.h"

namespace flonk {
namespace {

// The delayed call is made and looked up under this one name, which is how a second request
// notices that a shuffle is already waiting.
constexpr char shuffleCallName[] = "ShuffleItemsOrDieTrying";
constexpr float shuffleWaitTime = 0.75f;
constexpr int maxTries = 100;
// The clock is checked after a try, not during it. At least one deal is therefore tried, and a
// slow one can run past the limit.
constexpr double maxSearchSeconds = 2;

// The items of an exchange under way belong to neither of their cells until both have arrived.
CellList FindMovableCells(const Grid<Ref<Spot>>& spots) {
    CellList cells;
    for (const Ref<Spot>& spot : spots)
        if (spot->HasItem() && spot->GetItem()->IsShufflable() && !spot->SuppressItemDrag() &&
            !spot->GetItem()->IsDibsTarget() && !spot->IsBusy() && spot->GetItem()->GetCell() == spot->GetCell())
            cells.push_back(spot->GetCell());
    return cells;
}

// The steps of a deal that leaves a valid move; none when no such deal was found.
std::vector<SpotPair> SearchForShuffle(Board& board, const CellList& cells, double startTime) {
    // One cell has nothing to trade places with. The empty result is what the caller takes as
    // failure.
    if (cells.size() < 2)
        return {};
    BoardSim sim(board, {}, 2, 0.03f, false);
    for (int tries = 1; tries <= maxTries; ++tries) {
        sim.Reset();
        // A deal without any steps leaves the board as it was, so it counts as a failed try just
        // like no deal at all.
        if (const auto steps = sim.SimShuffle(cells); steps && !steps->empty())
            return *steps;
        if (Time::HasRealPassed(startTime, maxSearchSeconds)) {
            Log("***ShuffleItems outta time after {} tries", tries);
            break;
        }
    }
    return {};
}

} // namespace

// The request is answered at once when no shuffle is needed or one is already waiting or running.
// Only otherwise is the callback stored and the shuffle set to start 0.75 seconds later. Answering
// extra requests straight away keeps them from overwriting the stored callback of the first.
void Board::ShuffleItemsOrDieTrying(VoidDelegate doneCallback) {
    if (IsLevelTryOver() || IsEndLevelInProgress() || boardProtocol->CanSwapWithoutMatch()) {
        doneCallback();
    } else if (IsShuffleDying() || HasPendingCall(shuffleCallName)) {
        Log("ShuffleItemsOrDieTrying already in progress, short-circuiting extra call");
        doneCallback();
    } else {
        state->shuffle.shuffleDoneCallback = std::move(doneCallback);
        CallAfter(shuffleCallName, shuffleWaitTime, [this] { ShuffleItemsOrDieTrying(); });
    }
}

void Board::ShuffleItemsOrDieTrying() {
    if (IsShuffleDying())
        return;
    ++state->shuffle.shuffleCount;
    if (sceneRefs->shuffleCanvas)
        sceneRefs->shuffleCanvas->SetActive(true);
    ShuffleItemsInternal(Held([this](bool success) {
        if (sceneRefs->shuffleCanvas)
            sceneRefs->shuffleCanvas->SetActive(false);
        // The stored callback is taken out before it runs, so that it can ask for another shuffle
        // and store a new callback without losing it.
        std::exchange(state->shuffle.shuffleDoneCallback, {})();
        if (success)
            SetNeedMatch();
    }));
}

void Board::ShuffleItems(ShuffleItemsDoneCallback doneCallback) {
    if (IsShuffleDying())
        doneCallback(false);
    else
        ShuffleItemsInternal(std::move(doneCallback));
}

// The flag goes up before the search and comes down in EndShuffle on both paths. While it is up,
// drags and further shuffles are refused. The callback gets true only after the moves have ended,
// and false straight from the search if it found no deal.
void Board::ShuffleItemsInternal(ShuffleItemsDoneCallback doneCallback) {
    state->shuffle.isShuffleDying = true;
    const double startTime = Time::Real();
    const std::vector<SpotPair> steps = SearchForShuffle(*this, FindMovableCells(state->grid.boardSpots), startTime);
    if (steps.empty()) {
        Log("***ShuffleItems found no valid way to shuffle available items {}", Time::Real() - startTime);
        EndShuffle(false, doneCallback);
        return;
    }

    DisableSuggestedMoveAnim();
    const FanOut moves(Held([this, doneCallback] {
        EnableSuggestedMoveAnim();
        EndShuffle(true, doneCallback);
    }));
    // The steps must read from a copy, because each one overwrites its target cell. With the steps
    // A to B and B to A, the live board would hold A's item in B by the second step, and B's item
    // would be lost.
    const Grid<Ref<Item>> itemsBefore = state->grid.masterBoard;
    for (const SpotPair& step : steps) {
        const Ref<Item>& item = itemsBefore[step.Source()];
        if (!item) {
            Log("***ShuffleItems error: found null item where no null item should be");
            continue;
        }
        // Unlike in an immediate swap, the records change before the item slides, so the board
        // already names the new arrangement while the items are on their way.
        SyncSpotItem(step.targetCol, step.targetRow, item);
        MoveItemWrapper(item, step.targetCol, step.targetRow, moves.Part());
    }
    moves.Close();
}

// The message shares its panel with the guides of powerups, and never covers one.
void Board::EndShuffle(bool success, const ShuffleItemsDoneCallback& doneCallback) {
    // Lowered before the callback runs, since a callback that asks for another shuffle would
    // otherwise be turned away.
    state->shuffle.isShuffleDying = false;
    if (success && state->shuffle.isFailMessageShown)
        HidePowerupActivatePanel();
    doneCallback(success);
    if (!success && !IsPowerupActive()) {
        ShowPowerupActivatePanel(shuffleFailMessage, {});
        state->shuffle.isFailMessageShown = true;
    }
}

bool Board::IsShuffleDying() const {
    return state->shuffle.isShuffleDying;
}

unsigned Board::GetShuffleCount() const {
    return state->shuffle.shuffleCount;
}

} // namespace flonk
