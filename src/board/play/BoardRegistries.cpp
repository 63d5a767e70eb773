// The kinds of item that the board keeps track of beyond their cells.
#include "board/BoardPlayState.h"
#include "items/Item.h"

namespace flonk {

Ref<BundleItem> Board::GetMasterBundle(int col, int row) const {
    const Grid<Ref<BundleItem>>& bundles = state->registries.masterBundles;
    return bundles.Contains({col, row}) ? bundles[{col, row}] : nullptr;
}

} // namespace flonk
