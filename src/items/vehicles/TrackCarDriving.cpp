// How a track car works through its requests to advance, and counts its laps.
#include "board/Board.h"
#include "board/Spot.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "items/vehicles/TrackCarFlagItem.h"
#include "items/vehicles/TrackCarItem.h"

namespace flonk {
namespace {

constexpr float advanceRetryDelay = 0.05f;
// Twelve waits of 0.05 seconds make about 0.6 seconds before the car gives up and bumps.
constexpr unsigned advanceRetryLimit = 12;
constexpr unsigned finalizeAdvanceRetryLimit = 20;
constexpr unsigned claimedStartRetryLimit = 100; // long enough for a bug to land
constexpr float lastLapCompleteDelay = 0.01f;
constexpr float lastLapCompleteRetryDelay = 0.02f;
constexpr unsigned lastLapCompleteSanityLimit = 100;
constexpr double staleAdvanceAge = 5;

// Zappable is enough here, even if the zap would not remove the item; TrackAdvance then chooses
// between driving through and bumping.
bool IsOpen(const Spot& spot) {
    return spot.CanHaveItem() && !CarDrive::IsHeldUp(spot) && (!spot.HasItem() || spot.GetItem()->IsZappable());
}

bool IsBeingZapped(const Item& item) {
    return item.IsZapCombining() || item.IsQueuedForZap() || item.IsQueuedForDestroy();
}

} // namespace

// Unfinished requests count, and so does the wait before the final zap. The name must match the
// one that FinishLastLap and LastLapComplete give to CallAfter.
bool TrackCarItem::IsZapAsyncing() const {
    return !advanceQueue.empty() || HasPendingCall("LastLapComplete");
}

// Until the last lap is over, a zap moves the car one piece along its track instead of destroying
// it.
void TrackCarItem::SafetyWrappedZap(VoidDelegate done) {
    if (zapDestroysItem)
        Item::SafetyWrappedZap(std::move(done));
    else
        PushTrackAdvance(std::move(done));
}

void TrackCarItem::SubclassUpdate() {
    drive.Update();
    // PopTrackAdvance does not start the next request; this picks it up on a later step.
    StartWaitingAdvance();
}

void TrackCarItem::PushTrackAdvance(VoidDelegate done) {
    if (IsGone() || lastLapComplete || zapDestroysItem) {
        Log("PushTrackAdvance short-circuiting because {}", IsGone()          ? "queuelocked"
                                                            : lastLapComplete ? "lastlapcomplete"
                                                                              : "zapdestroysitem");
        // A refused request still runs its callback, so that whoever asked can go on.
        return done();
    }
    // The empty state marks a request that has not begun, which is what StartWaitingAdvance looks
    // for.
    advanceQueue.push_back({std::move(done), {}, Time::Now()});
    StartWaitingAdvance();
}

void TrackCarItem::PopTrackAdvance() {
    if (advanceQueue.empty())
        return;
    // The request leaves the queue before its callback runs, so a callback that pushes a new one
    // finds the queue in order.
    const VoidDelegate done = std::move(advanceQueue.front().doneCallback);
    advanceQueue.pop_front();
    done();
}

// Only reports requests older than five seconds; they stay in the queue.
void TrackCarItem::AdvanceQueueSanityCheck() const {
    for (const TrackCarAdvanceSpec& request : advanceQueue)
        if (Time::HasPassed(request.timestamp, staleAdvanceAge))
            Log("TrackCarItem AdvanceQueueSanityCheck failed for id {} at {}, {} state {} timestamp age {:g}", id, col,
                row, request.state, Time::Now() - request.timestamp);
}

void TrackCarItem::StartWaitingAdvance() {
    // A front request in "movedelay" is passed over, because its own delayed call will resume it.
    if (!advanceQueue.empty() && advanceQueue.front().state.empty())
        TrackAdvance();
}

void TrackCarItem::TrackAdvance() {
    // A car without a track must be turned away here: the code below indexes the pieces, and
    // FinalizeAdvance divides by their number.
    const char* refusal = lastLapComplete        ? "lastlapcomplete"
                          : zapDestroysItem      ? "zapdestroysitem"
                          : shifterSpecs.empty() ? "noshifters"
                                                 : nullptr;
    if (refusal) {
        Log("TrackAdvance short-circuiting because {}", refusal);
        return PopTrackAdvance();
    }
    // One request runs at a time; the others keep their places.
    const char* busy = isAdvancing                      ? "already advancing"
                       : finalizeAdvanceRetryCount != 0 ? "finalizing"
                       : advanceQueue.empty()           ? "emptyqueue"
                                                        : nullptr;
    if (busy)
        return Log("TrackAdvance early exit because {}", busy);

    // An earlier request drove the car to the end of the track but could not take it back. This
    // one is spent on the return alone, without a move.
    if (isReturnToStartDue) {
        isReturnToStartDue = false;
        advanceQueue.front().state = "finalize";
        return FinalizeAdvance();
    }

    isAdvancing = true;
    // The reference is good only while the request is in the queue, so later states are written
    // before the move or bump that may end it.
    std::string_view& state = advanceQueue.front().state = "move";
    const Cell cell = TargetOf(shifterSpecs[shifterIndex]);
    const Ref<Spot> ahead = board->GetSpot(cell);
    if (!ahead) {
        Log("TrackCar.TrackAdvance tried to move into null spot");
        return CompleteAdvance(false);
    }
    board->ReleaseSpotFromTouch(cell);
    if (!IsOpen(*ahead))
        return WaitOrGiveUp(cell);

    advanceRetryCount = 0;
    // The item would survive a zap or leave something behind, so the car zaps it from where it
    // stands and uses up the request without advancing.
    if (ahead->HasItem() && !CarDrive::CanDriveThrough(*ahead->GetItem())) {
        state = "zapnudge";
        return Bump(cell, true);
    }
    board->PlaySoundTrackCarItem();
    const VoidDelegate arrived = Held([this] { CompleteAdvance(true); });
    if (!ahead->HasItem())
        return drive.DriveInto(cell, arrived);
    state = "zapmove";
    drive.DriveThrough(cell, arrived);
}

void TrackCarItem::WaitOrGiveUp(Cell ahead) {
    if (advanceRetryCount < advanceRetryLimit) {
        ++advanceRetryCount;
        advanceQueue.front().state = "movedelay";
        // Must be cleared, or the delayed TrackAdvance would be refused as already advancing.
        isAdvancing = false;
        return CallAfter("TrackAdvance", advanceRetryDelay, [this] { TrackAdvance(); });
    }
    // The thirteenth blocked try ends here, and the next request starts with a full set of waits.
    advanceRetryCount = 0;
    advanceQueue.front().state = "movestymied";
    Bump(ahead, false);
}

// The car leans toward the cell, zaps it if asked, backs off and completes without an advance. The
// piece index stays as it was, so the next request tries the same cell again.
void TrackCarItem::Bump(Cell ahead, bool zapsIt) {
    board->PlaySoundZapCarItem("honk");
    drive.StartTires();
    const VoidDelegate backOff = WhileAlive([this] { UnNudgeFromSpot([this] { CompleteAdvance(false); }); });
    NudgeTowardSpot(ahead.col, ahead.row, [this, ahead, zapsIt, backOff] {
        if (zapsIt)
            board->ZapSpotItem(ahead.col, ahead.row, backOff);
        else
            backOff();
    });
}

void TrackCarItem::CompleteAdvance(bool reallyAdvanced) {
    isAdvancing = false;
    drive.StopTires();
    // Comes before the check for a destroyed car, since the board has to settle in that case too.
    board->SetNeedCascade();
    if (IsGone())
        return;
    if (!reallyAdvanced)
        return PopTrackAdvance();
    advanceQueue.front().state = "finalize";
    FinalizeAdvance();
}

// The car stands on the next piece by now.
void TrackCarItem::FinalizeAdvance() {
    const std::size_t nextIndex = (shifterIndex + 1) % shifterSpecs.size();
    // With five pieces, a loop ends its lap on going from index 4 to 0, and an open track on
    // reaching index 4, its last cell.
    const bool endsLap = nextIndex == (isLoopTrack ? 0 : shifterSpecs.size() - 1);
    const bool isLastLap = lapNumber >= lapCount;
    // It waits out of sight where it stands, so its cell is not empty meanwhile.
    if (endsLap && !isLastLap && !isLoopTrack && MustWaitForStartCell()) {
        // Raising the count also makes TrackAdvance refuse work as "finalizing" while the car
        // waits. The body is hidden on the first round only.
        if (finalizeAdvanceRetryCount++ == 0)
            bodySpriteRenderer->SetActive(false);
        return CallAfter("FinalizeAdvance", advanceRetryDelay, [this] { FinalizeAdvance(); });
    }
    finalizeAdvanceRetryCount = 0;
    // Whatever is zapped, moving or landing there may be waiting on this very car, and changing places with it now
    // would lose track of it, so the car stays at the end, in sight, and the next push takes it back.
    if (endsLap && !isLastLap && !isLoopTrack && IsStartCellUnsettled()) {
        // The piece index is left alone, so the next request's FinalizeAdvance finds the same lap
        // end and counts it then. This request is answered now, which lets things that wait on the
        // car finish.
        isReturnToStartDue = true;
        bodySpriteRenderer->SetActive(true);
        return PopTrackAdvance();
    }
    // Set before the steps below, which read it. On an open track ReturnToStart puts it back to 0.
    shifterIndex = nextIndex;

    if (endsLap)
        board->TrackCarLapComplete(this);
    if (!endsLap)
        LeaveFlagBehind();
    else if (isLastLap)
        FinishLastLap();
    else
        BeginNextLap();
    // Comes after the index has settled, so a car that went back to its start turns toward the
    // first piece. The request ends without waiting for the turn.
    TrackTurn(GetCurrShifterHeading(), {});
    PopTrackAdvance();
}

// The tyres roll counter-clockwise when the new heading stands at a larger angle from the bottom, whichever way round
// the body turns.
void TrackCarItem::TrackTurn(Side heading, VoidDelegate done) {
    if (drive.HasPendingTurnCall())
        Log("***TrackTurn called when turnCallback already exists, short-circuiting the old one");
    if (heading == drive.GetHeading())
        return done();
    using enum CarDrive::TireSpin;
    // From Bottom to Right the angle grows from 0 to 90, so the tyres roll counter-clockwise; from
    // Right to Bottom they roll clockwise.
    const bool turnsCounterClockwise = AngleFromBottom(heading) > AngleFromBottom(drive.GetHeading());
    drive.TurnTo(heading, turnsCounterClockwise ? CounterClockwise : Clockwise, std::move(done));
}

// Whoever is on the way to the cell would land on the car, and so is given longer than what merely stands there.
bool TrackCarItem::MustWaitForStartCell() {
    const Ref<Spot> start = board->GetSpot(SourceOf(shifterSpecs.front()));
    const Ref<Item> item = start->GetItem();
    const bool isClaimed = start->IsBusy() || board->AnyItemDibsOnSpot(start->GetCol(), start->GetRow());
    if (!isClaimed && !start->IsPreZapping() && (!item || (item->IsZappable() && !IsBeingZapped(*item))))
        return false;
    // At 0.05 seconds a try, a claimed cell gets about five seconds and another blocked one about
    // one.
    if (finalizeAdvanceRetryCount < (isClaimed ? claimedStartRetryLimit : finalizeAdvanceRetryLimit))
        return true;
    Log("...finalize stymied, forging ahead anyway");
    // This ends the wait but does not promise a free cell; FinalizeAdvance still asks
    // IsStartCellUnsettled before the car changes places.
    return false;
}

// Unlike MustWaitForStartCell, this does not mind an item that cannot be zapped, as long as it
// lies still in its cell. The car itself is exempt, for a track that ends where it starts.
bool TrackCarItem::IsStartCellUnsettled() const {
    const Ref<Spot> start = board->GetSpot(SourceOf(shifterSpecs.front()));
    const Ref<Item> item = start->GetItem();
    if (start->IsBusy() || start->IsPreZapping() || board->AnyItemDibsOnSpot(start->GetCol(), start->GetRow()))
        return true;
    return item && item.Get() != this &&
           (IsBeingZapped(*item) || item->IsMoving() || item->GetCell() != start->GetCell());
}

// The wave goes on by itself, while the car drives on.
void TrackCarItem::WaveFlag(bool endsLap) {
    // The lap and piece are read when the wave ends, by which time the car may have moved on;
    // endsLap keeps its value from the start.
    flagItem->WaveFlag(WhileAlive([this, endsLap] {
        if (IsGone())
            return;
        // The flag is hidden only if the car is still on the first piece; otherwise it has already
        // been left behind.
        if (endsLap && shifterIndex == 0 && !lastLapComplete)
            flagItem->SetActive(false);
        if (lapNumber == lapCount)
            BeginLastLap();
    }));
}

void TrackCarItem::LeaveFlagBehind() {
    flagItem->SetActive(true);
    // The first step of the first lap waves the flag too. With a single lap, BeginNextLap never
    // runs, so this wave is what brings out the finish flag.
    if (shifterIndex == 1 && lapNumber == 1)
        WaveFlag(false);
}

void TrackCarItem::BeginNextLap() {
    ++lapNumber;
    // Counts the lap now starting: of three laps, the second leaves 2 to go.
    flagItem->SetLapsToGo(lapCount - lapNumber + 1);
    // On a loop the car has driven back to its first piece by itself.
    if (!isLoopTrack)
        ReturnToStart();
    WaveFlag(true);
}

// The car and the item on its start cell change places.
void TrackCarItem::ReturnToStart() {
    shifterIndex = 0;
    bodySpriteRenderer->SetActive(true);
    const Cell start = SourceOf(shifterSpecs.front());
    // Noted before the car moves, because the other item and the board's record still need it.
    const Cell end = GetCell();
    if (start == end)
        return;

    board->ReleaseSpotFromTouch(start);
    const Ref<Item> other = board->GetSpotItem(start);
    if (other) {
        if (IsBeingZapped(*other))
            Log("FinalizeAdvance {}, {} moving unmoveable targetitem {} {} zc {} qz {} qd {}", col, row, other->flavor,
                other->color, other->IsZapCombining(), other->IsQueuedForZap(), other->IsQueuedForDestroy());
        other->MoveToSpotImmediate(end.col, end.row);
    }
    MoveToSpotImmediate(start.col, start.row);
    board->SyncSpotItem(start.col, start.row, this);
    // With nothing on the start cell, other is null and the car's old cell becomes empty.
    board->SyncSpotItem(end.col, end.row, other);
    board->SetNeedCascade();
    PlayHatchAnimation();
    if (other)
        other->PlayHatchAnimation();
}

// The finish of an open track is at its far end.
void TrackCarItem::BeginLastLap() {
    flagItem->SetFinishFlag();
    // The last piece's source is the cell where the car stands when an open lap ends.
    if (!isLoopTrack)
        flagItem->MoveToSpotImmediate(shifterSpecs.back().sourceCol, shifterSpecs.back().sourceRow);
}

void TrackCarItem::FinishLastLap() {
    // From here on new requests are refused, and the pending call keeps IsZapAsyncing true until
    // the final zap is asked for.
    lastLapComplete = true;
    board->PlaySoundGoal();
    flagItem->WaveFlag();
    bodySpriteRenderer->SetActive(false);
    CallAfter("LastLapComplete", lastLapCompleteDelay, [this] { LastLapComplete(); });
}

// A car that never comes to rest is asked for its zap all the same, so that it cannot hold up the level.
void TrackCarItem::LastLapComplete() {
    const bool isUnsettled = IsMoving() || !IsZappable();
    // The count rises only while the car is unsettled. After 99 repeats, about two seconds, the
    // zap goes ahead regardless.
    if (isUnsettled && ++lastLapCompleteSanityCount < lastLapCompleteSanityLimit)
        return CallAfter("LastLapComplete", lastLapCompleteRetryDelay, [this] { LastLapComplete(); });
    // Must be set before the zap, which SafetyWrappedZap would otherwise turn into another request
    // to advance.
    zapDestroysItem = true;
    board->ZapItem(this, Held([this] { board->SetNeedCascade(); }));
}

} // namespace flonk
