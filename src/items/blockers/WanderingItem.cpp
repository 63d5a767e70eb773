/*
 * Gives ghost and sneaky blockers their shared way of moving by themselves to a nearby cell.
 * MaybeScheduleWander draws by chance and sets a delay, SubclassUpdate waits for it, Wander picks
 * a cell that can be entered, and MoveTo claims the cell and starts the move. The claims, called
 * dibs, and the count of waiting items live in plans that the board keeps for each flavour. What
 * an item adds to those plans must be taken out again on arrival, at the start of a move or on
 * destruction.
 */
#include "items/blockers/WanderingItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/play/WanderPlans.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr float delayBetweenStarts = 0.07f;
constexpr float wanderSpeedFactor = 0.3f;

// How the log speaks of a move: a ghost blocker floats, a sneaky blocker sneaks.
struct WanderWords {
    const char* kind;
    const char* move;
    const char* moving;
};

// Every flavour but "ghostblocker" is logged as a sneaky blocker.
WanderWords WordsFor(const std::string& flavor) {
    return flavor == "ghostblocker" ? WanderWords{"GhostBlocker", "Float", "floating"}
                                    : WanderWords{"SneakyBlocker", "Sneak", "sneaking"};
}

} // namespace

void WanderingItem::SetWanderFactor(unsigned factor) {
    // A factor of 0, or one of 10 or more, falls back to the default.
    wanderFactor = factor >= 1 && factor <= 9 ? factor : defaultWanderFactor;
}

WanderPlans& WanderingItem::GetPlans() const {
    return board->GetWanderPlans(flavor);
}

void WanderingItem::MaybeScheduleWander(VoidDelegate done) {
    // The draw runs from 0 to 9, so a factor of 5 lets 0 to 4 through, which is half the time.
    if (IsWandering() || Random::Int(0, 10) >= static_cast<int>(wanderFactor))
        return done();
    // Items that are waiting start one after another: with two already in line, the third waits 2
    // * 0.07 = 0.14 s.
    delayedWanderTime = Time::Now() + delayBetweenStarts * GetPlans().delayedCount++;
    delayedWanderCallback.Hold(std::move(done));
}

void WanderingItem::SubclassUpdate() {
    if (!delayedWanderCallback.IsHeld() || !Time::IsReached(delayedWanderTime))
        return;
    DecDelayedCount();
    // The steps are worked out now and not when the move was scheduled, as the board or the open
    // sides may have changed. Take empties the callback, so the move starts once.
    Wander(GetWanderSteps(), delayedWanderCallback.Take());
}

void WanderingItem::DecDelayedCount() {
    int& delayedCount = GetPlans().delayedCount;
    if (delayedCount > 0)
        --delayedCount;
    else
        Log("{} delayed{}Count tried to go negative, pinning at zero", WordsFor(flavor).kind, WordsFor(flavor).move);
}

void WanderingItem::SubclassPreDestroy() {
    // An item destroyed while it waits must leave the count, or later items would be delayed for
    // nothing. One destroyed on its way must give up its cell, or others of its flavour could not
    // enter it.
    if (delayedWanderCallback.IsHeld())
        DecDelayedCount();
    if (isUnderWay)
        ClearDibs(wanderTarget);
}

Ref<WanderingItem> WanderingItem::GetDibs(Cell cell) const {
    const auto& dibs = GetPlans().dibs;
    const auto found = dibs.find(cell);
    return found == dibs.end() ? nullptr : found->second.As<WanderingItem>();
}

void WanderingItem::SetDibs(Cell cell, Ref<WanderingItem> claimant) {
    const char* move = WordsFor(flavor).move;
    if (!claimant)
        return Log("Set{}Dibs called with null item, ignored", move);
    // The first claim stands, and a second one is logged and dropped.
    if (GetDibs(cell))
        return Log("Set{}Dibs double dibs on spot {}, {} ignored", move, cell.col, cell.row);
    GetPlans().dibs[cell] = claimant;
}

void WanderingItem::ClearDibs(Cell cell) {
    if (GetPlans().dibs.erase(cell) == 0)
        Log("Clear{}Dibs called for nonexistent dibs on spot {}, {}", WordsFor(flavor).move, cell.col, cell.row);
}

void WanderingItem::Wander(CellList steps, VoidDelegate done) {
    if (isUnderWay) {
        Log("{} called when already {}, ignored", WordsFor(flavor).move, WordsFor(flavor).moving);
        return done();
    }
    // Blocked steps go before the draw, so the choice is even among the cells that can be entered.
    std::erase_if(steps, [this](Cell step) { return !CanEnter(GetCell() + step); });
    if (steps.empty() || !IsFreeToLeave())
        return done();
    const Cell target = GetCell() + Random::Pick(steps);
    if (GetDibs(target)) {
        Log("{} target already taken, short-circuiting", WordsFor(flavor).move);
        return done();
    }
    MoveTo(target, std::move(done));
}

// Whatever is on its way to this cell, such as a bug, would land on the item that took this one's place.
bool WanderingItem::IsFreeToLeave() const {
    return !IsWandering() && !IsMoving() && !IsQueuedForZap() && !IsQueuedForDestroy() && !IsGone() &&
           !IsDibsTarget() && !spot->IsBusy() && !spot->IsPreZapping() && !spot->SuppressItemCascade();
}

bool WanderingItem::CanEnter(Cell cell) const {
    const Ref<Spot> other = board->GetSpot(cell);
    // A missing spot covers steps that lead off the board. A pre-zapping spot is refused because
    // something is about to hit what stands there.
    if (!other || !other->CanHaveItem() || other->IsBusy() || other->IsPreZapping() || other->SuppressItemCascade())
        return false;
    if (board->AnyItemDibsOnSpot(cell.col, cell.row) || GetDibs(cell))
        return false;
    // An empty cell is free to enter, and a filled one only if the two items may trade places.
    return !other->HasItem() || CanChangePlacesWith(*other->GetItem());
}

bool WanderingItem::CanChangePlacesWith(const Item& other) const {
    // An item still busy with a zap stays put; for a ghost that includes wandering and waiting for
    // a pellet.
    return IsFreeToZap(other) && !other.IsZapAsyncing() &&
           !IsOneOf(other, {"bundleitem", "factoryitem", "magnetitem", "trackcar", "trolley", "trolleystation",
                            "zapfillgun", "zapgarage", "zapgun", "zapseq"});
}

void WanderingItem::MoveTo(Cell cell, VoidDelegate done) {
    // The claim comes before the move, so others of this flavour see the cell as taken. The target
    // and the flag let SubclassPreDestroy give it back.
    SetDibs(cell, this);
    wanderTarget = cell;
    isUnderWay = true;
    SetSpeedFactor(wanderSpeedFactor);
    PlayWanderSound();

    // Both ways of moving end here. The claim and the flag are cleared before done runs, so what
    // follows can already start a new move.
    const VoidDelegate arrive = Held([this, cell, done] {
        ClearDibs(cell);
        isUnderWay = false;
        board->SetNeedMatch();
        board->SetNeedCascade();
        done();
    });
    // A filled cell needs a swap, so that its item takes the place this one leaves.
    if (board->GetSpotItem(cell))
        board->SpotsSwapItemsImmediate(col, row, cell.col, cell.row, arrive);
    else
        board->MoveSpotItem(col, row, cell.col, cell.row, arrive);
}

} // namespace flonk
