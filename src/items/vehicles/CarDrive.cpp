/*
 * Turns a car's chassis, animates its tyres and moves it one cell at a time through the board. A
 * turn sets the heading at once, while the facing follows only when the turner finishes
 * undisturbed. Moves leave heading and facing alone, so the owner turns the car itself. Update has
 * to run in every fixed step, or a turn never ends and its callback never runs.
 */
#include "items/vehicles/CarDrive.h"

#include <fmt/core.h>

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr Vec2 tirePlaces[] = {{0.3f, -0.24f}, {-0.3f, -0.24f}, {0.3f, 0.24f}, {-0.3f, 0.24f}};
constexpr int tireFrameCount = 4;

// These leave something behind, or drive off instead.
constexpr std::string_view solidFlavors[] = {"zapcar", "bundleitem", "locktranslucent", "ranklebox"};

Sprite TireSprite(int frame) {
    return Sprite(fmt::format("items/tire{}", frame));
}

} // namespace

CarDrive::CarDrive(Item& car, Ref<Node> chassis) : car(car), chassis(chassis), turner(car, Turner::vehicleRate) {
    for (const Vec2& place : tirePlaces) {
        tires.push_back({chassis->Add<SpriteRenderer>("tire", TireSprite(0), layers::items, 1), place.x > 0});
        tires.back().picture->SetPosition(place);
    }
}

// Checks the cell's own state, the claims that items have on it, and the marks on the item in it.
// DriveThrough makes such a claim, so other cars hold back from its target.
bool CarDrive::IsHeldUp(const Spot& spot) {
    const Ref<Item> item = spot.GetItem();
    return spot.IsBusy() || spot.IsPreZapping() || spot.SuppressItemCascade() ||
           spot.GetBoard()->AnyItemDibsOnSpot(spot.GetCol(), spot.GetRow()) ||
           (item && (item->IsQueuedForZap() || item->IsQueuedForDestroy()));
}

bool CarDrive::CanDriveThrough(const Item& item) {
    return item.ZapDestroysItem() && std::ranges::count(solidFlavors, item.flavor) == 0;
}

void CarDrive::Face(Side side) {
    heading = facing = side;
    chassis->SetRotation(AngleFromBottom(side));
}

void CarDrive::TurnTo(Side side, TireSpin spin, VoidDelegate done) {
    if (turner.IsTurning()) {
        const VoidDelegate cut = turner.Interrupt();
        // Tells the old turn's callback not to record a facing that was never reached; the
        // callback clears the flag itself.
        isCuttingTurnShort = true;
        cut();
    }
    heading = side;
    hasTurnCall = static_cast<bool>(done);
    // Must follow the interrupted callback, which stops the tyres.
    StartTires(spin);
    turner.TurnTo(chassis, AngleFromBottom(side), [this, side, done = std::move(done)] {
        if (!std::exchange(isCuttingTurnShort, false))
            facing = side;
        StopTires();
        done();
    });
}

void CarDrive::StartTires(TireSpin spin) {
    tireSpin = spin;
    areTiresRolling = true;
    // With no time left, the next animated step changes the frame at once.
    tireFrameTimeLeft = 0;
}

void CarDrive::DriveInto(Cell cell, VoidDelegate done) {
    StartTires();
    car.board->MoveSpotItem(car.col, car.row, cell.col, cell.row, std::move(done));
}

void CarDrive::DriveThrough(Cell cell, VoidDelegate done) {
    Board& board = *car.board;
    // The callback waits for both the arrival and the zap. The old cell is noted now, before the
    // move can change the car's own.
    const FanOut arrivalAndZap(car.Held([this, &board, from = car.GetCell(), cell, done] {
        if (!car.IsGone()) {
            board.DestroySpotItem(cell.col, cell.row); // whatever the zap has left there
            board.SyncSpotItem(from.col, from.row, nullptr);
            board.SyncSpotItem(cell.col, cell.row, &car);
        }
        // Stands outside the check, so that a car destroyed on the way does not leave the cell
        // claimed.
        board.UnregisterItemDibsOnSpot(&car, cell.col, cell.row);
        done();
    }));
    StartTires();
    // The claim is made before the move and the zap begin, so the cell counts as held up
    // throughout.
    board.RegisterItemDibsOnSpot(&car, cell.col, cell.row);
    car.MoveToSpot(cell.col, cell.row, board.GetSpot(cell), arrivalAndZap.Part(), true);
    board.ZapSpotItem(cell.col, cell.row, arrivalAndZap.Part());
    arrivalAndZap.Close();
}

void CarDrive::TintTires(Color tint) {
    for (const Tire& tire : tires)
        tire.picture->color = tint;
}

void CarDrive::Update() {
    if (areTiresRolling && turner.IsTurning())
        UpdateTireAnim();
    turner.Update();
}

void CarDrive::UpdateTireAnim() {
    if ((tireFrameTimeLeft -= Time::fixedStep) > 0)
        return;
    // Added rather than assigned, so that the overshoot carries into the next frame. At speed 1 a
    // frame lasts 0.035 seconds.
    tireFrameTimeLeft += 0.05f - 0.015f * GameManager::GetSpeed();
    tireAnimFrameIndex = (tireAnimFrameIndex + 1) % tireFrameCount;
    for (const Tire& tire : tires) {
        const bool isReversed =
            tire.isOnDriverSide ? tireSpin == TireSpin::CounterClockwise : tireSpin == TireSpin::Clockwise;
        // Reversed tyres run through the same four frames backward: index 0 shows frame 3, and
        // index 1 shows frame 2.
        tire.picture->sprite = TireSprite(isReversed ? tireFrameCount - 1 - tireAnimFrameIndex : tireAnimFrameIndex);
    }
}

} // namespace flonk
