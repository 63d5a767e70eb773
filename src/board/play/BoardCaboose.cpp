// Counting moves, and the end-of-turn step in which grills swivel, items take their turn and spots spawn.
#include "board/BoardPlayState.h"
#include "board/Emitter.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "board/screens/BoardReadouts.h"
#include "engine/base/FanOut.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float cabooseDelayTimeDelta = 10;
constexpr float cabooseRetrySeconds = 0.3f;

bool CostsALife(const IBoardProtocol& host) {
    const std::string source = host.GetLevelDataSourceName();
    return host.TrackVictoryDefeat() && source != levelSources::player && source != levelSources::cloud &&
           !GameManager::IsUnlimitedLivesEnabled() && !GameManager::IsInfiniTriesEnabled();
}

// Only an empty cell or a plain item at rest gives way to a spawn.
bool CanSpawnOn(const Spot& spot) {
    if (!spot.HasSpawnEmitter() || spot.IsHole() || spot.GetFlavor() == "grillnocascade" || spot.IsBusy() ||
        spot.IsPreZapping())
        return false;
    const Ref<Item> item = spot.GetItem();
    return !item || (item->flavor == "symbol" && !item->IsMoving() && !item->IsZapCombining() &&
                     !item->IsZapAsyncing() && !item->IsQueuedForZap() && !item->IsQueuedForDestroy());
}

} // namespace

unsigned Board::GetRemainingMoveCount() const {
    return state->turn.remainingMoveCount;
}

unsigned Board::GetUsedMoveCount() const {
    return state->turn.usedMoveCount;
}

void Board::IncRemainingMoveCount(unsigned delta) {
    state->turn.remainingMoveCount += delta;
    BoardReadouts(*this).UpdateMoves();
}

void Board::DecRemainingMoveCount(unsigned delta) {
    if (delta <= state->turn.remainingMoveCount) {
        state->turn.remainingMoveCount -= delta;
        BoardReadouts(*this).UpdateMoves();
    } else if (boardProtocol->TrackVictoryDefeat()) {
        Log("Board.DecRemainingMoveCount tried to go negative, pinning at zero");
    }
    // The move is counted only further down, so this asks whether an earlier one was used, and the
    // life goes with the first. Counting the move sooner would hide that.
    if (!AnyMovesUsed() && CostsALife(*boardProtocol)) {
        GameManager::DecLives(1);
        state->ending.incLivesOnVictory = true;
    }
    IncUsedMoveCount(delta);
}

void Board::IncUsedMoveCount(unsigned delta) {
    state->turn.usedMoveCount += delta;
}

void Board::PlayerMoveDone() {
    state->turn.isPlayerMoveDone = true;
    OpenEndOfTurn();
    RequestEndLevelCheck();
}

// A move of either side is followed by a shift, the caboose step and the change of turn.
void Board::OpenEndOfTurn() {
    // A level without a shifter counts as shifted from the start, so that its turn does not wait
    // for a shift.
    state->shift.shiftedForCurrMove = !IsShifterLevel();
    state->turn.caboosedForCurrMove = false;
    state->versus.waitingForVersusTurnChange = IsVersusLevel();
}

bool Board::IsPlayerMoveDone() const {
    return state->turn.isPlayerMoveDone;
}

bool Board::IsCabooseDue() const {
    return state->turn.isPlayerMoveDone && !state->turn.caboosedForCurrMove && !state->turn.isCaboosing;
}

// Every path leads to doneCallback, at once or through a retry that carries it along. A repeated
// call for the same turn, or one during the step, just reports done.
void Board::Caboose(VoidDelegate doneCallback) {
    const VoidDelegate tryAgain = Held([this, doneCallback] { Caboose(doneCallback); });
    if (state->turn.caboosedForCurrMove || state->turn.isCaboosing) {
        doneCallback();
    } else if (IsTouchInProgress()) {
        ItemDragCancel(tryAgain);
    } else if (!state->zaps.delayedZapList.empty()) {
        // A quick second move has lit these, and they cannot go off while this step holds the board.
        SetNeedCascade();
        SetNeedCaboose();
        doneCallback();
    } else if (MustDelayCaboose()) {
        WaitAsync(tryAgain, cabooseRetrySeconds);
    } else {
        RunCabooseParts(std::move(doneCallback));
    }
}

// Answers whether to wait for active spots to come to rest. The first call that finds activity
// sets the limit and the retries measure against it: at speed 2 that is 10 / 2 = 5 seconds, after
// which the step runs even if spots are still active. A limit of 0 means that no wait has begun.
bool Board::MustDelayCaboose() {
    if (!AnySpotIsActive())
        return false;
    double& limit = state->turn.cabooseDelayTimeLimit;
    if (limit == 0)
        limit = Time::Now() + cabooseDelayTimeDelta / GameManager::GetSpeed();
    return !Time::IsReached(limit);
}

void Board::RunCabooseParts(VoidDelegate doneCallback) {
    // Cleared so that the next turn's wait gets a limit of its own.
    state->turn.cabooseDelayTimeLimit = 0;
    state->turn.isCaboosing = true;

    const auto anySpawned = std::make_shared<bool>(false);
    // The delegate is shared by the fan-out and the recovery below. Whichever gets there first
    // takes it out, so the turn ends once.
    const auto finish = std::make_shared<VoidDelegate>(Held([this, anySpawned, doneCallback] {
        if (*anySpawned)
            SetNeedCascade();
        state->turn.isCaboosing = false;
        state->turn.caboosedForCurrMove = true;
        // The listeners still see the player's move as done; the flag falls only after them.
        postMoveListeners.Notify();
        state->turn.isPlayerMoveDone = false;
        doneCallback();
        CheckVersusTurnChange();
    }));
    const FanOut parts([finish] { std::exchange(*finish, {})(); });
    {
        // A step that throws ends the turn at once, with a cascade for whatever it left behind. The end tells the
        // listeners, so it is guarded here: a second exception while the first is on its way out would be fatal.
        const ScopeGuard recover([&](bool isUnwinding) {
            if (isUnwinding) {
                *anySpawned = true;
                Guarded("caboose", [&] { std::exchange(*finish, {})(); });
            }
        });
        // For each spot the order is spot, item, spawn. The item is fetched after the spot has
        // started its part, and an item that spawns here takes no turn in the step that made it.
        for (const Ref<Spot>& spot : state->grid.boardSpots) {
            if (spot->IsCaboosable())
                spot->Caboose(parts.Part());
            if (const Ref<Item> item = spot->GetItem(); item && item->IsCaboosable())
                item->Caboose(parts.Part());
            if (spot->HasSpawnEmitter())
                *anySpawned |= SpotSpawn(spot->GetCol(), spot->GetRow(), parts.Part());
        }
    }
    // Held open until now, so that parts which report at once cannot end the turn while the loop
    // is still handing out others.
    parts.Close();
}

WanderPlans& Board::GetWanderPlans(const std::string& itemFlavor) {
    return state->registries.wanderPlans[itemFlavor];
}

// Returns whether an item was spawned. The callback runs either way: at once when nothing spawns,
// otherwise when the hatch animation is over.
bool Board::SpotSpawn(int col, int row, VoidDelegate doneCallback) {
    const Ref<Spot> spot = GetSpot(col, row);
    const bool isFree = spot && !IsSpotTouchInProgress(col, row) && CanSpawnOn(*spot);
    const std::optional<EmitResult> result = isFree ? spot->GetSpawnEmitter()->Emit() : std::nullopt;
    // A plain symbol fills only an empty cell, while another flavor may also replace the resting
    // symbol that CanSpawnOn lets through.
    if (!result || (result->flavor == "symbol" && spot->HasItem())) {
        doneCallback();
        return false;
    }

    const Ref<Item> oldItem = spot->GetItem();
    // The old item is counted before it is destroyed, and only if its replacement can be made.
    if (oldItem && CanMakeItem(result->flavor, result->color))
        IncItemZapCount(oldItem);
    // The mark covers the time from before the item exists until it has hatched, so both the
    // failure below and the end of the animation have to clear it.
    spot->SetIsSpawning();
    const Ref<Item> item = DestroyThenCreateSpotItem(col, row, result->flavor, result->color, result->extra);
    if (!item) {
        spot->ClearIsSpawning();
        doneCallback();
        return false;
    }

    PlaySoundItemSpawn();
    item->PlayHatchAnimation([spot, doneCallback] {
        spot->ClearIsSpawning();
        doneCallback();
    });
    return true;
}

} // namespace flonk
