// At rest, the spots, the master board and the map of all counted items must tell the same story.
#include "board/BoardPlayState.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {

// An entry already stored under the same id is replaced.
void Board::ItemSanityMapAdd(unsigned itemId, Ref<Item> item) {
    state->sanity.itemSanityMap[itemId] = std::move(item);
}

void Board::ItemSanityMapRemove(unsigned itemId) {
    if (state->sanity.itemSanityMap.erase(itemId) == 0)
        Log("***Board.ItemSanityMapRemove failed to find item {}", itemId);
}

// ZapSpec relies on this to turn away an item that has already been forgotten.
bool Board::ItemSanityMapContains(unsigned itemId) const {
    return state->sanity.itemSanityMap.contains(itemId);
}

// Compares the records only when none of the activities below is under way.
void Board::ItemSanityCheck(bool suppressCascadeIfInsane) {
    if (IsTouchInProgress() || state->ending.endLevelInProgress || IsDelayedZapping() || IsShifting() || IsShiftDue() ||
        !state->activePellets.empty() || state->cascade.dropCount > 0)
        return;

    // Works on a copy, because DestroySurplusItem erases from the real map during the loop below.
    // With items 1, 2 and 3 enrolled and only 1 and 3 in spots, item 2 remains and is destroyed.
    std::map<unsigned, Ref<Item>> unseenItems = state->sanity.itemSanityMap;
    bool isSane = true;
    // The &= still calls the check after a failure. Stopping early would leave later items in
    // unseenItems, to be destroyed as surplus.
    for (const Ref<Spot>& spot : state->grid.boardSpots)
        isSane &= CheckCellRecords(spot->GetCell(), unseenItems);
    for (const auto& [id, item] : unseenItems)
        DestroySurplusItem(item);

    if ((!isSane || !unseenItems.empty()) && !suppressCascadeIfInsane)
        SetNeedCascade();
}

bool Board::CheckCellRecords(Cell cell, std::map<unsigned, Ref<Item>>& unseenItems) const {
    const Ref<Item> item = GetSpotItem(cell);
    const Ref<Item>& masterItem = state->grid.masterBoard[cell];
    // Struck off before the tests, so an item that fails them is reported but not destroyed.
    if (item)
        unseenItems.erase(item->id);
    if ((item || masterItem) && item != masterItem) {
        Log("***Board.ItemSanityCheck spot item doesn't match master item at {}, {}", cell.col, cell.row);
        return false;
    }
    if (!item)
        return true;

    // Searches the real map, as the copy has just lost this item. Only the first disagreement is
    // logged.
    const auto entry = state->sanity.itemSanityMap.find(item->id);
    if (entry == state->sanity.itemSanityMap.end())
        Log("***Board.ItemSanityCheck missing item {} from spot {}, {}", item->id, cell.col, cell.row);
    else if (entry->second != item)
        Log("***Board.ItemSanityCheck item {} doesn't match board item for spot {}, {}", item->id, cell.col, cell.row);
    else if (item->GetCell() != cell)
        Log("***Board.ItemSanityCheck item {} spot {}, {} doesn't match board spot {}, {}", item->id, item->col,
            item->row, cell.col, cell.row);
    else
        return true;
    return false;
}

// The occupant is looked up for the log alone; neither the spot nor the master board is changed.
// The loss counts as a zap.
void Board::DestroySurplusItem(Ref<Item> item) {
    const Ref<Item> occupant = GetSpotItem(item->GetCell());
    Log("***Board.ItemSanityCheck has surplus item {} {} {} {}, {} boardspot has {}; force-destroying surplus item",
        item->id, item->flavor, item->color, item->col, item->row,
        occupant ? fmt::format("item {} {} {}", occupant->id, occupant->flavor, occupant->color) : "no item");
    IncItemZapCount(item);
    ForgetItem(item);
    item->Destroy();
}

// An empty callback is handed back empty and leaves no record. Otherwise the description stays
// listed until the wrapper runs.
VoidDelegate Board::CallbackSanityMapAdd(VoidDelegate callback, std::string desc) {
    if (!callback)
        return {};
    const unsigned callbackId = GetNextId();
    state->sanity.callbackSanityMap[callbackId] = std::move(desc);
    ++state->sanity.callbackSanityTotalCount;
    return Held([this, callbackId, callback] {
        // The entry goes first, so a check made from within the callback does not list it.
        CallbackSanityMapRemove(callbackId);
        callback();
    });
}

void Board::CallbackSanityMapRemove(unsigned callbackId) {
    if (state->sanity.callbackSanityMap.erase(callbackId) == 0)
        Log("***Board.CallbackSanityMapRemove failed to find callback {}", callbackId);
}

// Only logs. A callback that is still waiting its turn is listed too.
void Board::CallbackSanityCheck() const {
    for (const auto& [callbackId, desc] : state->sanity.callbackSanityMap)
        Log("***Board.CallbackSanityCheck has dangling callback {} {}", callbackId, desc);
}

// Counts the callbacks ever wrapped; removing an entry does not lower it.
unsigned Board::GetCallbackSanityTotalCount() const {
    return state->sanity.callbackSanityTotalCount;
}

} // namespace flonk
