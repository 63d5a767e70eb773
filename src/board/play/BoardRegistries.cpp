// The kinds of item that the board keeps track of beyond their cells.
#include "board/BoardPlayState.h"
#include "board/Shifter.h"
#include "items/Item.h"

namespace flonk {
namespace {

void DestroyTiles(const Board::Shifters& tiles) {
    for (const Ref<Shifter>& tile : tiles)
        tile->Destroy();
}

} // namespace

Ref<BundleItem> Board::GetMasterBundle(int col, int row) const {
    const Grid<Ref<BundleItem>>& bundles = state->registries.masterBundles;
    return bundles.Contains({col, row}) ? bundles[{col, row}] : nullptr;
}

Board::Shifters Board::RegisterTrackCar(Ref<TrackCarItem>, const std::vector<ShifterSpec>& track) {
    return CreateShifters(track, "trackcarshifter");
}

void Board::UnregisterTrackCar(Ref<TrackCarItem>, const Shifters& tiles) {
    DestroyTiles(tiles);
}

Board::Shifters Board::RegisterTrolley(Ref<TrolleyItem>, const std::vector<ShifterSpec>& track) {
    return CreateShifters(track, "trackcarshifter");
}

void Board::UnregisterTrolley(Ref<TrolleyItem>, const Shifters& tiles) {
    DestroyTiles(tiles);
}

void Board::TrackCarLapComplete(Ref<Item> trackCarItem) {
    if (IsTrackCarRaceLevel())
        IncVersusTrackCarZapCount(trackCarItem);
}

} // namespace flonk
