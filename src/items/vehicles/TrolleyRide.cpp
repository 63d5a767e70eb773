// A trolley's ride from one station to the next.
#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "items/vehicles/TrolleyCar.h"
#include "items/vehicles/TrolleyItem.h"
#include "items/vehicles/TrolleyStationItem.h"

namespace flonk {
namespace {

constexpr float baseTimePerSegment = 0.2f;
constexpr float rareBellChance = 1 / 6.0f;

// A station is left out although it may be zappable, since a zap there sends a passenger aboard. A
// pre-zapping spot is left out too: a station marks its spot that way while a pellet is in flight.
bool CanBeRunOver(const Spot& spot) {
    const Ref<Item> item = spot.GetItem();
    return item && !spot.IsBusy() && !spot.IsPreZapping() && item->flavor != "trolleystation" && item->IsZappable() &&
           !item->IsQueuedForZap() && !item->IsQueuedForDestroy();
}

} // namespace

void TrolleyItem::SubclassUpdate() {
    if (motion == Motion::Departing)
        StartMoving();
    else if (motion == Motion::Riding)
        Ride();
}

// With nowhere to go, the passengers get off again.
void TrolleyItem::StartMoving() {
    if (path.Size() < 2) {
        motion = Motion::Waiting;
        board->SetNeedCascade();
        return ActivateStation(startStationItem);
    }

    const bool isAtEnd = currSegmentIndex == path.Size() - 1;
    // The last segment of a closed track is the first one again, so the index can go to 0 without
    // moving the car. At a stop in between, pathMoveDir keeps its value from the ride before.
    if (isAtEnd && path.IsLoop())
        currSegmentIndex = 0;
    if (currSegmentIndex == 0)
        pathMoveDir = 1;
    else if (isAtEnd)
        pathMoveDir = -1;

    motion = Motion::Riding;
    car->SetRiding(true);
    startSegmentIndex = currSegmentIndex;
    stopSegmentIndex = path.FindStop(currSegmentIndex, pathMoveDir);
    pathPlace = currSegmentIndex + 0.5f;
    board->PlaySoundTrolleyItem(Random::Chance(rareBellChance) ? "bell2" : "bell1");
    board->IncScore(stationScoreValue);
}

void TrolleyItem::Ride() {
    const float stopPlace = stopSegmentIndex + 0.5f;
    pathPlace = MoveTowards(pathPlace, stopPlace, Time::fixedStep * GameManager::GetSpeed() / baseTimePerSegment);
    car->Place(path.PlaceAt(pathPlace));
    // One segment is entered per update, and the stop is tested only once the index has caught up,
    // so even a step longer than a segment skips no cell. MoveTowards doesn't overshoot, which
    // makes the exact comparison work.
    if (static_cast<int>(pathPlace) != currSegmentIndex)
        SegmentAdvance();
    else if (pathPlace == stopPlace)
        StopMoving();
}

void TrolleyItem::SegmentAdvance() {
    currSegmentIndex += pathMoveDir;
    ZapPathSegmentItem(currSegmentIndex);
    board->PlaySoundTrolleyItem((currSegmentIndex - startSegmentIndex) % 2 != 0 ? "track1" : "track2");
}

void TrolleyItem::ZapPathSegmentItem(int segmentIndex) {
    // The extra segment that closes a loop has no piece of its own: with four pieces, index 4
    // returns here.
    if (segmentIndex >= std::ssize(shifterSpecs))
        return;
    const Cell cell = SourceOf(shifterSpecs[segmentIndex]);
    const Ref<Spot> entered = board->GetSpot(cell);
    if (cell == GetCell() || !entered || !CanBeRunOver(*entered))
        return;

    if (pelletFlavor.empty()) {
        // A zap that ends during the ride leaves the cascade to StopMoving; one that ends later
        // has to ask for it itself.
        board->ZapSpotItem(cell.col, cell.row, Held([this] {
                               if (motion != Motion::Riding)
                                   board->SetNeedCascade();
                           }));
    } else if (!entered->SuppressItemZap() && entered->GetItem()->IsZapReplaceable()) {
        if (const Ref<Item> made = board->DestroyThenCreateSpotItem(cell.col, cell.row, pelletFlavor, ""))
            made->PlayHatchAnimation();
    }
}

void TrolleyItem::StopMoving() {
    // Waiting is set first, since IsZapAsyncing is true in the other motions and a spent trolley
    // is zapped below.
    motion = Motion::Waiting;
    car->SetRiding(false);
    board->SetNeedCascade();
    if (IsStaged())
        SetStage(stage + 1);
    if (IsSpent())
        board->ZapItem(this, Held([this] { board->SetNeedCascade(); }));
    else
        ActivatePathSegmentStation(currSegmentIndex);
}

} // namespace flonk
