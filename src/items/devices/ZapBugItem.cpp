/*
 * Flies a bug to a new cell as a small state machine. FlyBegin picks and reserves a target and
 * plans the path, then SubclassUpdate moves the flight through its phases, one step at a time.
 * After landing, ZapTarget clears the cell and Settle moves the item there. The optional flight is
 * the shared state: while it has a value the bug counts as busy, so it must be reset at the end,
 * and the target's reservation must be given back even if the bug is destroyed on the way.
 */
#include "items/devices/ZapBugItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

// In seconds of game time. Only the flight follows the game speed.
constexpr float shakeTimeDelta = 0.2f;
constexpr float turnTimeDelta = 0.3f;
constexpr float baseFlyTimeDelta = 1.3f;

constexpr float shakeAngle = 30;
constexpr float shakeSpeedFactor = 50;
constexpr float turnSpeed = 10;

// What lands here must be gone afterwards, and leave nothing behind.
constexpr std::string_view sparedFlavors[] = {"bundleitem", "factoryitem", "locktranslucent", "ranklebox",
                                              "zapbug",     "zapcar",      "trackcar",        "trolley"};

bool IsPrey(const Item& item) {
    return item.IsZappable() && item.ZapDestroysItem() && !item.IsQueuedForZap() && !item.IsQueuedForDestroy() &&
           std::ranges::count(sparedFlavors, item.flavor) == 0;
}

// Some other zap, fall or combination has the item in hand, and will finish with it in its own time.
bool IsTakenInHand(const Item& item) {
    return item.IsZapCombining() || item.IsQueuedForDestroy() || item.IsMoving();
}

// The check for dibs keeps two bugs from choosing the same cell, since FlyBegin registers its own.
bool CanLandOn(const Spot& spot) {
    return spot.CanHaveItem() && !spot.IsBusy() && !spot.IsPreZapping() && !spot.SuppressItemDrag() &&
           !spot.GetBoard()->AnyItemDibsOnSpot(spot.GetCol(), spot.GetRow()) &&
           (!spot.HasItem() || IsPrey(*spot.GetItem()));
}

// Compares squared distances, which order the cells as true ones would. The list must not be
// empty, and the chosen cell is removed, so a later call finds the next nearest.
Cell TakeNearest(CellList& cells, Cell to) {
    const auto nearest = std::ranges::min_element(cells, {}, [to](Cell cell) {
        const Cell step = cell - to;
        return step.col * step.col + step.row * step.row;
    });
    const Cell taken = *nearest;
    cells.erase(nearest);
    return taken;
}

// The body is drawn facing up.
float HeadingOf(Vec2 direction) {
    return AngleOf(direction) - 90;
}

} // namespace

ZapBugItem::ZapBugItem() : Configurable("zapbug") {
    decalSpriteRenderer->SetPosition({0, -0.09f});
    stageSpriteRenderer->SetPosition({0, -0.09f});
}

void ZapBugItem::SubclassInit(const std::string& extra) {
    UpdateConfig(ParseExtraSpec(extra));
    if (!board->IsEditModeActive())
        chassis->SetRotation(Random::Float(0, 359));
    KeepNumeralUpright();
}

void ZapBugItem::SubclassPreDestroy() {
    // A bug destroyed in flight would otherwise leave its target reserved and highlighted.
    if (flight)
        ReleaseTarget();
}

// In flight the body is the board's child.
void ZapBugItem::OnDestroy() {
    chassis->Destroy();
}

void ZapBugItem::UpdateBodyColorSprite() {
    // Depends on the current phase, so it has to be called again after a phase change, as Enter
    // does.
    const bool isFlying = board->IsEditModeActive() || (flight && flight->phase == Phase::Fly);
    bodySpriteRenderer->sprite = Sprite(fmt::format("items/zapbug/{}/{}", isFlying ? "fly" : "rest", GetBodyColor()));
}

void ZapBugItem::SetBodyLayer(const SortingLayer& layer) {
    for (const Ref<SpriteRenderer>& picture : {bodySpriteRenderer, decalSpriteRenderer, stageSpriteRenderer})
        picture->SetSortingLayer(layer);
}

void ZapBugItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    // A match that it does not answer must still report done, as the caller is waiting for it.
    if (AnswersToMatchAt({matchCol, matchRow}))
        FlyBegin(std::move(done));
    else
        done();
}

// It prefers an item in another column to an empty cell, or to anything in its own.
std::optional<Cell> ZapBugItem::DrawTarget() const {
    CellList best, others;
    for (Cell cell; cell.col < board->GetBoardCols(); ++cell.col)
        for (cell.row = 0; cell.row < board->GetBoardRows(); ++cell.row)
            if (const Ref<Spot> candidate = board->GetSpot(cell); cell != GetCell() && CanLandOn(*candidate))
                (candidate->HasItem() && cell.col != col ? best : others).push_back(cell);

    // Chance works only within the better group, so the others count only when that is empty.
    const CellList& cells = best.empty() ? others : best;
    return cells.empty() ? std::nullopt : std::optional(Random::Pick(cells));
}

// The curve swings out toward the two corners that are nearest to neither of its ends.
MathPathBezierCubic ZapBugItem::PlanPath(Cell targetCell) const {
    const int lastCol = board->GetBoardCols() - 1;
    const int lastRow = board->GetBoardRows() - 1;
    CellList corners{{0, 0}, {0, lastRow}, {lastCol, lastRow}, {lastCol, 0}};
    // On a 9 by 9 board, a bug at {1,1} with its target at {7,2} first drops {0,0}, then {8,0}. Of
    // the two left, {8,8} is nearer to the target and becomes the first control point, and {0,8}
    // the second. Both removals draw on one list, so two corners remain even when both ends lie
    // near the same one.
    TakeNearest(corners, GetCell());
    TakeNearest(corners, targetCell);
    const Cell first = TakeNearest(corners, targetCell);
    return {Position(), board->GetWorldXYFromCR(first), board->GetWorldXYFromCR(corners.front()),
            board->GetWorldXYFromCR(targetCell)};
}

void ZapBugItem::FlyBegin(VoidDelegate done) {
    if (flight) {
        Log("***FlyBegin called when already zapasyncing, short-circuiting 2nd call");
        return done();
    }
    const std::optional<Cell> targetCell = DrawTarget();
    // With nowhere to go the bug stays as it is and uses up no stage.
    if (!targetCell)
        return done();
    // From here on IsZapAsyncing is true, which stops drags, further zaps and answers to matches
    // until Settle's ending resets the flight.
    flight = Flight{*targetCell, PlanPath(*targetCell)};
    // Released at take-off, not on landing, so the caller waits only for the shake and the turn.
    flyCallback.Hold(std::move(done));

    board->SetSpotZapped(spot);
    board->ReleaseSpotFromTouch(*targetCell);
    // ReleaseTarget undoes this and the highlight below.
    board->RegisterItemDibsOnSpot(this, targetCell->col, targetCell->row);
    board->GetSpot(*targetCell)->SetBGColor(Color::White(), "fast");
    // As the board's child, the body is not carried along if the item falls.
    chassis->SetParent(board);
    board->PlaySoundZapBugItem("fly");
}

void ZapBugItem::SubclassUpdate() {
    if (!flight)
        return;
    FlyAdvance();
    KeepNumeralUpright();
}

void ZapBugItem::FlyAdvance() {
    const double now = Time::Now();
    const bool isOver = Time::IsReached(flight->phaseEnd);
    const MathPathBezierCubic& path = flight->path;
    switch (flight->phase) {
    case Phase::Begun: return Enter(Phase::Shake, shakeTimeDelta);

    case Phase::Shake:
        if (isOver)
            return Enter(Phase::Turn, turnTimeDelta);
        // This adds to the present rotation, by at most 30 degrees either way in a step.
        return chassis->Rotate(shakeAngle * static_cast<float>(std::sin(shakeSpeedFactor * now)));

    case Phase::Turn:
        if (isOver) {
            // The speed is read once, so a change in mid-air does not disturb this flight. At
            // speed 2 it lasts 0.65 seconds.
            flight->flyTimeDelta = baseFlyTimeDelta / GameManager::GetSpeed();
            Enter(Phase::Fly, flight->flyTimeDelta);
            SetBodyLayer(layers::effects);
            return flyCallback.Release();
        }
        // Aims along the start of the curve. Every step covers the same share of the angle still
        // left, so the turn slows as it closes in.
        return chassis->Rotate(DeltaAngle(chassis->Rotation(), HeadingOf(path.p1 - path.p0)) * turnSpeed *
                               Time::fixedStep);

    case Phase::Fly: {
        if (isOver) {
            // The last step may fall short of the end of the curve, so the body is put exactly on
            // the target.
            chassis->SetPosition(path.p3);
            return FlyEnd();
        }
        // The end less the duration gives the take-off time. For a flight from 10 to 11.3, the
        // time 10.65 gives 0.65 elapsed, which is half the path.
        const double elapsed = now - (flight->phaseEnd - flight->flyTimeDelta);
        const Vec2 place = path.GetPoint(Clamp01(static_cast<float>(elapsed / flight->flyTimeDelta)), true);
        // Two equal places give no direction, so the heading is kept.
        if (place != chassis->Position())
            chassis->Rotate(DeltaAngle(chassis->Rotation(), HeadingOf(place - chassis->Position())));
        chassis->SetPosition(place);
        return;
    }

    case Phase::Rest:
        // Tries again on each update while the cell is taken. Once the zap has been sent the flag
        // is false, so it is not sent twice.
        if (flight->awaitsTarget)
            ZapTarget();
        return;
    }
}

void ZapBugItem::Enter(Phase phase, float seconds) {
    // The phase must be set before the picture is updated, which depends on it.
    flight->phase = phase;
    flight->phaseEnd = Time::Now() + seconds;
    UpdateBodyColorSprite();
}

void ZapBugItem::FlyEnd() {
    Enter(Phase::Rest);
    SetBodyLayer(layers::items);
    board->PlaySoundZapBugItem("rest");
    board->GetSpot(flight->target)->SetBGColor(Spot::restColor, "fast");
    ZapTarget();
}

// Cutting another zap short would lose its effects and its report, so the bug hovers until the cell is its own.
void ZapBugItem::ZapTarget() {
    // Looked up afresh, as the item there may not be the one seen at take-off.
    const Ref<Item> prey = board->GetSpotItem(flight->target);
    flight->awaitsTarget = prey && IsTakenInHand(*prey);
    if (!flight->awaitsTarget)
        board->ZapSpotItem(flight->target.col, flight->target.row, WhileAlive([this] { Settle(); }));
}

void ZapBugItem::Settle() {
    // What its zap set off may have brought another piece here; that one is not the bug's to destroy.
    const Cell to = flight->target;
    ReleaseTarget();
    // If the cell is occupied, the item keeps its old cell and the body returns to it. The trip
    // still counts.
    if (const Ref<Item> other = board->GetSpotItem(to)) {
        // Not a fault: a piece may wander, fall or be made on the cell while the bug is in the air.
        Log("ZapBug target spot still has item {},{} ({}), going back to {},{}", to.col, to.row, other->Describe(), col,
            row);
    } else {
        // The old cell is cleared first, while col and row still name it. After the move they no
        // longer do.
        board->SyncSpotItem(col, row, nullptr);
        MoveToSpotImmediate(to.col, to.row);
        board->SyncSpotItem(to.col, to.row, this);
    }

    chassis->SetParent(this, Keep::LocalPlace);
    chassis->SetPosition({0, 0});
    // Without this the body could be drawn gliding from its former place.
    chassis->SkipInterpolation();
    CountTrip();

    // Runs when all parts are done, so a spent bug stays busy through its listeners and its zap
    // animation. Otherwise there are no parts and closing ends it.
    const FanOut ending(Held([this] {
        flight.reset();
        board->SetNeedCascade();
    }));
    if (IsSpent()) {
        SetIsQueuedForDestroy();
        board->NotifyZapListeners(this, ending.Part());
        PlayZapAnimation(ending.Part());
    }
    ending.Close();
}

void ZapBugItem::ReleaseTarget() {
    // Clearing the flag makes a second call harmless: a spent bug has released its target in
    // Settle, but may still have a flight when it is destroyed.
    if (!std::exchange(flight->holdsTarget, false))
        return;
    board->UnregisterItemDibsOnSpot(this, flight->target.col, flight->target.row);
    board->GetSpot(flight->target)->SetBGColor(Spot::restColor, "fast");
}

std::vector<ZapBugItem::ExtraSpec> ZapBugItem::GetLookSettings() {
    // Six base colours would give eight looks, with these two first.
    std::vector<ExtraSpec> looks{{.bodyColor = "white"}, {.bodyColor = "random"}};
    for (const std::string& color : Board::GetBaseItemColors())
        looks.push_back({.bodyColor = color});
    return looks;
}

} // namespace flonk
