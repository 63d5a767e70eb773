// What the look-ahead expects of guns and cars. It ignores cooldowns and pellet flavours, and moves nothing.
#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "items/devices/GunShot.h"
#include "items/devices/ZapFillGunItem.h"
#include "items/devices/ZapGunItem.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/ZapCarItem.h"
#include "sim/BoardSimState.h"

namespace flonk {

void BoardSimState::ZapGunOrCar(Cell cell, SimPiece& piece) {
    if (const Ref<ZapGunItem> gun = piece.item.As<ZapGunItem>()) {
        if (const std::optional<Side> trigger = gun->DrawTrigger(cell); trigger && ClaimShot(piece))
            FireZapGun(cell, *trigger);
    } else if (const Ref<ZapFillGunItem> fillGun = piece.item.As<ZapFillGunItem>()) {
        if (fillGun->GetRemainingFillBars() == 1 && std::erase(availZapFillGuns, fillGun) > 0)
            FireZapFillGun(*fillGun);
    } else if (piece.item->flavor == "zapcar") {
        if (ClaimShot(piece))
            BudnZapCar(cell, Random::Pick(sideSteps));
    } else if (const Ref<TrackCarItem> trackCar = piece.item.As<TrackCarItem>()) {
        if (ClaimShot(piece))
            AdvanceTrackCar(cell, *trackCar);
    }
}

void BoardSimState::NotifyGunOrCar(Cell cell, Side matchSide, const std::string& matchColor) {
    const Ref<Item> item = GetSpotItem(cell);
    if (const Ref<ZapGunItem> gun = item.As<ZapGunItem>()) {
        if (gun->HasTrigger(matchSide))
            FireZapGun(cell, matchSide);
    } else if (const Ref<ZapCarItem> car = item.As<ZapCarItem>()) {
        if (car->GetBodyColor() == ZapCarItem::defaultBodyColor || car->GetBodyColor() == matchColor)
            BudnZapCar(cell, stepToward[Opposite(matchSide)]);
    } else if (const Ref<TrackCarItem> trackCar = item.As<TrackCarItem>()) {
        AdvanceTrackCar(cell, *trackCar);
    }
}

// A gun is taken to want its next colour for all the bars that it lacks. It fires once for a candidate.
void BoardSimState::ChargeZapFillGuns(const std::string& color) {
    if (availZapFillGuns.empty())
        return;
    const unsigned count = GetZapCount(color);
    const auto full = std::ranges::find_if(availZapFillGuns, [&](const Ref<ZapFillGunItem>& gun) {
        return count >= gun->GetRemainingFillBars() && gun->GetNextFillBarColor() == color;
    });
    if (full == availZapFillGuns.end())
        return;
    const Ref<ZapFillGunItem> gun = *full;
    availZapFillGuns.erase(full);
    FireZapFillGun(*gun);
}

// The gun counts as zapped only when a zap would take it away. Its last shot ends it only after the pellets land,
// later than anything the look-ahead follows.
void BoardSimState::FireZapFillGun(const ZapFillGunItem& gun) {
    FireZapGun(gun.GetCell(), gun.GetTargetSide());
    if (gun.ZapDestroysItem())
        IncItemZapCount(gun.flavor, "");
}

void BoardSimState::FireZapGun(Cell cell, Side trigger) {
    std::ranges::for_each(GetLineOfFire(board, cell, trigger), [this](Cell target) { AddDelayedZapPos(target); });
}

// A car that meets a wall turns round, and zaps its way back. One that leaves the board is lost to the look-ahead.
void BoardSimState::BudnZapCar(Cell cell, Cell step) {
    for (int steps = 0; steps < ZapCarItem::baseMoveCount; ++steps) {
        cell = cell + step;
        if (!ground.Contains(cell))
            continue;
        if (IsOpenToVehicles(cell))
            AddDelayedZapPos(cell);
        else
            step = Cell{} - step;
    }
}

void BoardSimState::AdvanceTrackCar(Cell cell, const TrackCarItem& car) {
    if (!board.IsTrackCarRaceLevel() || (isOpponent ? car.IsVersusOpponent() : car.IsVersusPlayer()))
        ++tally.totalTrackCarsAdvanced;
    else if (car.IsVersusPlayer() || car.IsVersusOpponent())
        ++tally.totalVersusTrackCarsAdvanced;

    const Cell ahead = cell + stepToward[car.GetMoveDir()];
    if (ground.Contains(ahead) && IsOpenToVehicles(ahead))
        AddDelayedZapPos(ahead);
}

// Vehicles steer by the live board.
bool BoardSimState::IsOpenToVehicles(Cell cell) const {
    const Spot& spot = *ground[cell].spot;
    return spot.CanHaveItem() && (!spot.HasItem() || spot.GetItem()->IsZappable());
}

} // namespace flonk
