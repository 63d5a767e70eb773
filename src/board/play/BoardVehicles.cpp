// The tracks of track cars and trolleys, the trolleys' stations, and the two sides of a race.
#include "board/BoardPlayState.h"
#include "board/Shifter.h"
#include "engine/base/Random.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"

namespace flonk {
namespace {

void DestroyTiles(const Board::Shifters& tiles) {
    for (const Ref<Shifter>& tile : tiles)
        tile->Destroy();
}

// The first car is the player's until the second comes, when a coin decides. A third car calls the race off.
void EnterRace(const Ref<TrackCarItem>& car, GoalState& goals, VersusState& versus) {
    Ref<Item>& playerCar = goals.player.versusTrackCarItem;
    Ref<Item>& opponentCar = goals.opponent.versusTrackCarItem;
    if (opponentCar.IsReadable()) {
        versus.isVersusTrackCarLevel = false;
        return;
    }

    car->SetLapCount(versus.versusTrackCarLevelLapCount);
    if (playerCar.IsReadable()) {
        opponentCar = car;
        if (Random::Chance(0.5f))
            std::swap(playerCar, opponentCar);
        opponentCar.As<TrackCarItem>()->SetBodyColor(versus.versusOpponentSkillLevel);
    } else {
        playerCar = car;
    }
    playerCar.As<TrackCarItem>()->SetBodyColor("player");
}

} // namespace

Board::Shifters Board::RegisterTrackCar(Ref<TrackCarItem> trackCarItem, const std::vector<ShifterSpec>& track) {
    if (IsTrackCarRaceLevel() && !IsEditModeActive())
        EnterRace(trackCarItem, state->goals, state->versus);
    return CreateShifters(track, "trackcarshifter");
}

void Board::UnregisterTrackCar(Ref<TrackCarItem>, const Shifters& tiles) {
    DestroyTiles(tiles);
}

void Board::TrackCarLapComplete(Ref<Item> trackCarItem) {
    if (IsTrackCarRaceLevel())
        IncVersusTrackCarZapCount(trackCarItem);
}

Board::Shifters Board::RegisterTrolley(Ref<TrolleyItem> trolleyItem, const std::vector<ShifterSpec>& track) {
    if (!trolleyItem->IsLocked())
        RegisterChargeable(state->registries.masterTrolleyList, trolleyItem);
    return CreateShifters(track, "trackcarshifter");
}

void Board::UnregisterTrolley(Ref<TrolleyItem> trolleyItem, const Shifters& tiles) {
    if (!trolleyItem->IsLocked())
        UnregisterChargeable(state->registries.masterTrolleyList, trolleyItem, "Trolley");
    DestroyTiles(tiles);
}

void Board::InitTrolleyStationItemSpecs(std::map<Cell, ItemSpec>& itemSpecs) const {
    std::vector<ItemSpec> stations;
    for (const auto& [cell, spec] : itemSpecs)
        if (spec.flavor == "trolley")
            std::ranges::move(TrolleyItem::GetStationItemSpecs(spec), std::back_inserter(stations));
    // A track that runs onto another trolley gets no station there: the level would lose that trolley but keep its
    // stations, and read differently each time it is opened.
    for (const ItemSpec& station : stations) {
        const Cell cell{station.col, station.row};
        const auto listed = itemSpecs.find(cell);
        if (IsOnBoard(cell) && (listed == itemSpecs.end() || listed->second.flavor != "trolley"))
            itemSpecs[cell] = station;
    }
}

} // namespace flonk
