/*
 * Plays out a car's run as a chain of callbacks. A zap or a neighbouring match chooses a side and
 * enters BudnBegin, which stores the caller's callback, turns the car and starts BudnAdvance. A
 * step there drives, bounces, waits and tries again, or parks; drives and bounces come back
 * through EndStep until remMoveCount is used up. The held callback doubles as the flag for a run
 * under way, so FinishRun has to release it before the car counts as idle again.
 */
#include "items/vehicles/ZapCarItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/Pulse.h"
#include "items/vehicles/ZapGarageItem.h"

namespace flonk {
namespace {

// Ten waits of 0.05 give a cell that is held up about 0.5 to clear before the car knocks.
constexpr float advanceRetryDelay = 0.05f;
constexpr unsigned advanceRetryLimit = 10;
constexpr float stagePulseFactor = 3;

} // namespace

ItemPortrait ZapCarItem::GetPortrait(const std::string& extra) {
    const Side heading = FindSide(directionNames, ParseExtraSpec(extra).moveDir, Side::Bottom);
    return ItemPortrait::Icon("zapcar", AngleFromBottom(heading));
}

void ZapCarItem::UpdateConfig(const ExtraSpec& spec) {
    Configure(spec.bodyColor, spec.stageCount);
    drive.Face(FindSide(directionNames, spec.moveDir, Side::Bottom));
    KeepNumeralUpright();
}

// Reports the side faced now, which a run may have changed since UpdateConfig.
ZapCarItemExtraSpec ZapCarItem::GetConfig() const {
    return {GetBodyColor(), std::string(directionNames[drive.GetFacing()]), GetStageCount()};
}

void ZapCarItem::UpdateBodyColorSprite() {
    bodySpriteRenderer->sprite = Sprite("items/zapcar/" + GetBodyColor());
    drive.TintTires(ItemThemeManager::GetColorClassFromString(GetBodyColor()) * Color::Gray(0.7f));
}

void ZapCarItem::SubclassUpdate() {
    drive.Update();
    KeepNumeralUpright();
    // The numeral throbs during a run; the fixed 1 makes it fully opaque again once the callback
    // is released.
    stageSpriteRenderer->color.a = IsZapAsyncing() ? 1 - Pulse(stagePulseFactor) : 1;
}

// A garage in line takes precedence over a merely free side. With no side, or during a run, done
// is called at once so that the caller is not left waiting.
void ZapCarItem::SafetyWrappedZap(VoidDelegate done) {
    if (ZapDestroysItem())
        return Item::SafetyWrappedZap(std::move(done));
    std::optional<Side> side = GetZapGarageMoveDir();
    if (!side)
        side = GetFreeMoveDir();
    if (side && !IsZapAsyncing())
        BudnBegin(*side, std::move(done));
    else
        done();
}

void ZapCarItem::MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) {
    // The side is the one on which the match lies, so a match in the cell to the right sends the
    // car left.
    const std::optional<Side> pushed = SideFacing(GetCell(), {matchCol, matchRow});
    if (pushed && AnswersToMatchAt({matchCol, matchRow}))
        BudnBegin(Opposite(*pushed), std::move(done));
    else
        done();
}

// Straight on, to either side, and backward.
std::array<Side, 4> ZapCarItem::DrawDirectionOrder() const {
    const Side moveDir = drive.GetFacing();
    // Facing Top, the order is Top, Right, Left, Bottom or Top, Left, Right, Bottom, at even odds.
    const Side aside = Turned(moveDir, Random::Chance(0.5f) ? 90 : -90);
    return {moveDir, aside, Opposite(aside), Opposite(moveDir)};
}

// It minds neither what stands between, nor whether the door is open.
std::optional<Side> ZapCarItem::GetZapGarageMoveDir() const {
    const std::array<Side, 4> sides = DrawDirectionOrder();
    // Distance is the outer loop, so the nearest garage wins and the drawn order settles ties. On
    // a 9 by 7 board it runs from 1 to 8, the farthest apart two cells in line can be. Cells
    // beyond the edge are asked about too, and must yield no item.
    for (int distance = 1; distance < std::max(board->GetBoardCols(), board->GetBoardRows()); ++distance) {
        for (const Side side : sides) {
            const Cell step = stepToward[side];
            if (board->GetSpotItem(col + step.col * distance, row + step.row * distance).As<ZapGarageItem>())
                return side;
        }
    }
    return std::nullopt;
}

std::optional<Side> ZapCarItem::GetFreeMoveDir() const {
    for (const Side side : DrawDirectionOrder())
        if (CanMoveToward(side))
            return side;
    return std::nullopt;
}

bool ZapCarItem::CanMoveToward(Side side) const {
    const Ref<Spot> ahead = board->GetSpot(GetCell() + stepToward[side]);
    // The spot is tested first because there is none beyond the edge. An occupied cell still
    // counts as a way out if its item can be zapped.
    return ahead && ahead->CanHaveItem() && !ahead->IsBusy() && !ahead->IsPreZapping() &&
           (!ahead->HasItem() || ahead->GetItem()->IsZappable());
}

void ZapCarItem::BudnBegin(Side side, VoidDelegate done) {
    if (budnCallback.IsHeld()) {
        Log("***BudnBegin called when budnCallback already exists, short-circuiting the old one");
        budnCallback.Release();
    }
    // Callback and count must be in place before the turn: a car that already faces the side gets
    // its BudnAdvance from within the BudnTurn call.
    budnCallback.Hold(std::move(done));
    remMoveCount = baseMoveCount;
    board->SetSpotZapped(spot);
    BudnTurn(side, [this] {
        board->PlaySoundZapCarItem("budn");
        BudnAdvance();
    });
}

// A quarter turn rolls the tyres its own way round, and a half turn either way. Both are told from the side that the
// car last came to face, so that asking again for the side of a turn under way starts that turn afresh.
void ZapCarItem::BudnTurn(Side side, VoidDelegate done) {
    const Side moveDir = drive.GetFacing();
    if (side == moveDir)
        return done();
    using enum CarDrive::TireSpin;
    const bool isCounterClockwiseFirst = Random::Chance(0.5f);
    const bool isQuarterTurnOfFirst = side == Turned(moveDir, isCounterClockwiseFirst ? 90 : -90);
    // For the side at +90 both draws give counterclockwise (true == true, false == false), and for
    // the one at -90 both give clockwise. A half turn matches neither quarter, so there the draw
    // decides.
    const bool turnsCounterClockwise = isCounterClockwiseFirst == isQuarterTurnOfFirst;
    drive.TurnTo(side, turnsCounterClockwise ? CounterClockwise : Clockwise, std::move(done));
}

void ZapCarItem::BudnAdvance() {
    if (IsGone())
        return;
    if (remMoveCount <= 0)
        return Log("BudnAdvance called with no rem moves, ignored");
    const Cell cell = GetCell() + stepToward[drive.GetFacing()];
    board->ReleaseSpotFromTouch(cell);
    const Ref<Spot> ahead = board->GetSpot(cell);
    const Ref<Item> item = board->GetSpotItem(cell);

    // The garage comes before the wall test because it is not zappable: behind a shut door it
    // falls through to the bounce below.
    if (const Ref<ZapGarageItem> garage = item.As<ZapGarageItem>(); garage && garage->CanParkZapCar(col, row))
        return Park(*garage);
    if (!ahead || !ahead->CanHaveItem() || (item && !item->IsZappable()))
        return Bounce(cell);
    if (CarDrive::IsHeldUp(*ahead))
        return WaitFor(*ahead);

    advanceRetryCount = 0;
    if (!item)
        return drive.DriveInto(cell, Held([this] { EndStep(); }));
    if (CarDrive::CanDriveThrough(*item))
        return drive.DriveThrough(cell, Held([this] { EndStep(); }));
    board->PlaySoundZapCarItem("honk");
    // The zap is handed goOn, so the turn back waits until the zap reports.
    Bounce(cell, [this, cell](VoidDelegate goOn) { board->ZapSpotItem(cell.col, cell.row, std::move(goOn)); });
}

// Out of patience, it gives the cell a knock, which wears a grill.
void ZapCarItem::WaitFor(const Spot& ahead) {
    // A retry runs BudnAdvance afresh and uses up no step. After a knock the count stays at ten,
    // so the next cell that is held up is knocked without a wait, unless a free step came between.
    if (advanceRetryCount < advanceRetryLimit) {
        ++advanceRetryCount;
        return CallAfter("BudnAdvance", advanceRetryDelay, [this] { BudnAdvance(); });
    }
    board->PlaySoundZapCarItem("honk");
    // The cell is copied because the callback runs after this call, when the reference may no
    // longer hold. Here goOn does not wait for the zap.
    Bounce(ahead.GetCell(), [this, cell = ahead.GetCell()](VoidDelegate goOn) {
        if (board->GetSpot(cell)->SuppressItemCascade())
            board->ZapSpotItem(cell.col, cell.row, Held([this] { board->SetNeedCascade(); }));
        goOn();
    });
}

// A step that gets nowhere: up to the cell, round, and back. `atContact` is given the rest of it to call.
void ZapCarItem::Bounce(Cell ahead, Callback<VoidDelegate> atContact) {
    // The car ends the step in its own cell with its heading reversed: blocked on the right, it
    // faces left, and the next step goes that way. The bounce costs a step like a drive does.
    const VoidDelegate turnBack = WhileAlive([this] {
        BudnTurn(Opposite(drive.GetFacing()), [this] {
            drive.StartTires();
            UnNudgeFromSpot([this] { EndStep(); });
        });
    });
    drive.StartTires();
    NudgeTowardSpot(ahead.col, ahead.row, [atContact, turnBack] { atContact ? atContact(turnBack) : turnBack(); });
}

// The garage's cell is taken, so a copy rolls in under its roof while the car waits, unseen, in its own.
void ZapCarItem::Park(ZapGarageItem& garage) {
    const Ref<Item> copy = Clone();
    // The queued flag also keeps a colour zap from picking the waiting car, since CanBeHit turns
    // such items away.
    SetIsQueuedForDestroy();
    SetActive(false);
    // Runs when the copy has arrived. Parking does not pass through EndStep, so steps still left
    // are dropped.
    const auto leave = Held([this, copy] {
        copy->Destroy();
        board->IncScore(baseScoreValue);
        board->IncItemZapCount(this);
        board->SetNeedCascade();
        RemoveFromBoard();
    });
    copy.As<ZapCarItem>()->drive.StartTires();
    copy->MoveToSpot(garage.col, garage.row, garage.spot, leave, true);
    copy->ClearSpecialSortingLayer();
    // The car still stands in its own cell, which is the one that the garage checks against its
    // doors.
    garage.ParkZapCar(col, row);
}

void ZapCarItem::EndStep() {
    drive.StopTires();
    // From 5, four calls leave 4, 3, 2 and 1 and go on; the fifth reaches 0 and ends the run.
    if (--remMoveCount > 0)
        BudnAdvance();
    else if (!IsGone())
        EndRun();
}

void ZapCarItem::EndRun() {
    CountTrip();
    if (!IsSpent())
        return FinishRun();

    board->PlaySoundZapCarItem("turn");
    PlayRogroAnimation([this] {
        // The run is closed before the car zaps itself, so IsZapAsyncing is false by then. IsGone
        // is asked after the release, as the caller's callback may have changed the board.
        FinishRun();
        if (!IsGone())
            board->ZapItem(this, Held([this] { board->SetNeedCascade(); }));
    });
}

void ZapCarItem::FinishRun() {
    board->SetNeedCascade();
    budnCallback.Release();
}

std::vector<ZapCarItem::ExtraSpec> ZapCarItem::GetLookSettings() {
    std::vector<ExtraSpec> looks;
    for (const char* heading : {"down", "up", "right", "left"})
        looks.push_back({.moveDir = heading});
    for (const std::string& color : Board::GetBaseItemColors())
        looks.push_back({.bodyColor = color});
    looks.push_back({.bodyColor = "random"});
    return looks;
}

} // namespace flonk
