// Making, moving and destroying the item of a cell, and the census of items.
#include "board/BoardPlayState.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Regex.h"
#include "engine/scene/Templates.h"
#include "events/coins/FestManager.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

// These kinds change colour, or have one that no level record names, so the census counts them by kind alone.
bool IsCountedWithoutColor(const std::string& flavor) {
    // GetItemBoardMapKey asks this same list, so a kind added here drops its colour from the key
    // in both counting and reading.
    return flavor == "blobitem" || flavor == "crystalitem" || flavor == "discitem" || flavor == "shellitem" ||
           flavor == "szap" || flavor == "zapseq";
}

// Without a colour, a kind that has one is summed over the level's colours.
unsigned ReadCensus(const std::map<std::string, unsigned>& counts, const std::string& flavor, const std::string& color,
                    const Board::Colors& levelColors) {
    // Looks up with find, so a key that was never counted reads as zero and adds no entry.
    const auto countOf = [&](const std::string& oneColor) {
        const auto found = counts.find(Board::GetItemBoardMapKey(flavor, oneColor));
        return found != counts.end() ? found->second : 0;
    };
    // One lookup is enough when a colour is given, when the key has no colour part, or when the
    // kind has no colour at all. In that last case the key ends in a bare dot.
    if (!color.empty() || IsCountedWithoutColor(flavor) ||
        !GameManager::GetItemThemeManager().ItemRequiresColorAttribute(flavor))
        return countOf(color);

    // With level colours red and blue counted at 3 and 2, the answer is 5. Items in a colour
    // outside levelColors are left out.
    unsigned sum = 0;
    for (const std::string& levelColor : levelColors)
        sum += countOf(levelColor);
    return sum;
}

} // namespace

Ref<Item> Board::GetSpotItem(int col, int row) const {
    return GetSpotItem({col, row});
}

// Answers null for a cell off the board, a cell without a spot and an empty spot alike, so callers
// may ask about neighbours without checking the edges first.
Ref<Item> Board::GetSpotItem(Cell cell) const {
    if (!IsOnBoard(cell))
        return nullptr;
    const Ref<Spot>& spot = state->grid.boardSpots[cell];
    return spot && spot->HasItem() ? spot->GetItem() : nullptr;
}

// Walks the master board rather than the spots, and tests the flavor that each item carries
// itself. The result is a separate list, so the caller can destroy items while going through it.
std::vector<Ref<Item>> Board::GetItemList(const std::string& itemFlavorRegex) const {
    const Regex pattern(itemFlavorRegex);
    std::vector<Ref<Item>> found;
    for (const Ref<Item>& item : state->grid.masterBoard)
        if (item && pattern.IsMatch(item->flavor))
            found.push_back(item);
    return found;
}

// Writes the spot and the master board together, since ItemSanityCheck reports a cell where they
// differ. A null item empties the cell. The census is untouched, so whoever removes an item for
// good must also call ForgetItem.
void Board::SyncSpotItem(int col, int row, Ref<Item> item) {
    GetSpot(col, row)->SetItem(item);
    // The move comes last because SetItem above still needs the reference.
    state->grid.masterBoard[{col, row}] = std::move(item);
}

// Returns null when no template is found. itemColor is both input and output: for a random item it
// arrives holding the flavor to make and leaves holding the colour drawn.
const ObjectTemplate* Board::GetItemTemplate(const std::string& itemFlavor, std::string& itemColor,
                                             const Colors& availColors) const {
    if (itemFlavor == "placeholderitem")
        return Templates::Find(itemFlavor);
    // Without a template from the fest manager, the flavor falls through to the active theme's
    // lookup below.
    if (itemFlavor == "festitem")
        if (const ObjectTemplate* festItem = GameManager::GetFestManager().GetFestItemTemplate())
            return festItem;
    std::string flavor = itemFlavor;
    // The exchange reads the flavor out of itemColor as it stores the colour: "randomitem" with
    // "discitem" looks up discitem and leaves, say, "red" behind. An empty list of colours draws
    // from GetRandomItemColor instead.
    if (flavor == "randomitem")
        flavor = std::exchange(itemColor, availColors.empty() ? GetRandomItemColor() : Random::Pick(availColors));
    return GameManager::GetItemThemeManager().GetActiveThemeItemTemplate(flavor);
}

// Makes the object alone: it is neither initialised nor known to the board.
Ref<Item> Board::MakeItem(const ObjectTemplate& itemTemplate, const std::string& itemFlavor, std::string& itemColor,
                          Cell cell) {
    const Ref<Item> item = itemTemplate.Create<Item>(*this);
    // Tests the flavor of the object made, not the one asked for. The change goes back through the
    // reference, so the caller's Init receives white as well.
    if (item->flavor == "szap")
        itemColor = "white";
    item->SetName("item " + itemFlavor + " " + itemColor);
    item->SetPosition(GetWorldXYFromCR(cell));
    return item;
}

// Without a template it logs, returns null and leaves the cell as it was. A virtual item is
// initialised for the cell but not recorded there.
Ref<Item> Board::CreateSpotItem(int col, int row, std::string itemFlavor, std::string itemColor, bool itemIsLocked,
                                std::string itemExtra, bool itemIsVirtual, bool virtualItemIsCounted) {
    const Colors availColors = itemFlavor == "randomitem" ? GetPrefillSpotAvailColors(col, row) : Colors();
    const ObjectTemplate* itemTemplate = GetItemTemplate(itemFlavor, itemColor, availColors);
    if (!itemTemplate) {
        Log("error: Board.CreateSpotItem no prefab for item flavor {}", itemFlavor);
        return nullptr;
    }

    const Ref<Item> item = MakeItem(*itemTemplate, itemFlavor, itemColor, {col, row});
    // Init comes before enrolment, because the census key is built from the item's own flavor and
    // colour.
    item->Init(itemColor, col, row, GetSpot(col, row), this, itemIsLocked, itemExtra);
    if (!itemIsVirtual)
        SyncSpotItem(col, row, item);
    // A counted virtual item is in the sanity map but in no cell, so ItemSanityCheck would treat
    // it as surplus until a spot holds it.
    if (!itemIsVirtual || virtualItemIsCounted)
        EnrolItem(item);
    return item;
}

void Board::DestroySpotItem(int col, int row) {
    ReleaseSpotFromTouch({col, row});
    const Ref<Item> item = GetSpotItem(col, row);
    if (!item)
        return;
    // A flag left over from interrupted work would otherwise keep the emptied cell marked busy.
    if (const Ref<Spot> spot = GetSpot(col, row); spot->IsBusy()) {
        Log("***Board.DestroySpotItem {}, {} spot is busy, force-clearing busy flag", col, row);
        spot->ClearIsBusy();
    }
    // Both records let go of the item before it is destroyed, and ForgetItem runs while its id,
    // flavor and colour can still be read.
    SyncSpotItem(col, row, nullptr);
    ForgetItem(item);
    item->PreDestroy();
    item->Destroy();
    EndTouchIfItemIsGone();
}

// The old item stays when the new one cannot be made.
Ref<Item> Board::DestroyThenCreateSpotItem(int col, int row, std::string itemFlavor, std::string itemColor,
                                           std::string itemExtra) {
    if (CanMakeItem(itemFlavor, itemColor))
        DestroySpotItem(col, row);
    // Also reached when the check above fails; the lookup then fails again here, which logs the
    // error and returns null.
    return CreateSpotItem(col, row, std::move(itemFlavor), std::move(itemColor), false, std::move(itemExtra));
}

// Takes the colour by value because GetItemTemplate may overwrite it. A colour drawn for a random
// item is thrown away here and drawn afresh when the item is made.
bool Board::CanMakeItem(const std::string& itemFlavor, std::string itemColor) const {
    return GetItemTemplate(itemFlavor, itemColor) != nullptr;
}

// Unlike the cascade, this changes the records only when the item has arrived.
void Board::MoveSpotItem(int sourceCol, int sourceRow, int targetCol, int targetRow, VoidDelegate callback) {
    ReleaseSpotFromTouch({sourceCol, sourceRow});
    const Ref<Item> item = GetSpotItem(sourceCol, sourceRow);
    if (!item) {
        callback();
        return;
    }
    const Ref<Spot> source = GetSpot(sourceCol, sourceRow);
    const Ref<Spot> target = GetSpot(targetCol, targetRow);
    // Until arrival the records still place the item at the source, so both cells stay marked busy
    // for the whole move.
    source->SetIsBusy();
    target->SetIsBusy();
    MoveItemWrapper(item, targetCol, targetRow, Held([=, this] {
                        // The source is emptied before the target is filled. If both are the same
                        // cell, the second write puts the item back; the other order would lose
                        // it.
                        SyncSpotItem(sourceCol, sourceRow, nullptr);
                        SyncSpotItem(targetCol, targetRow, item);
                        source->ClearIsBusy();
                        target->ClearIsBusy();
                        callback();
                    }));
}

void Board::MoveItemWrapper(Ref<Item> item, int col, int row, VoidDelegate callback) {
    // Counted before the move starts, so a move that ends at once still finds its own count to
    // take away. The count drops before the callback, which therefore no longer sees this move as
    // active.
    IncActiveItemMoveCount();
    item->MoveToSpot(col, row, GetSpot(col, row), Held([this, callback] {
                         DecActiveItemMoveCount();
                         callback();
                     }));
}

void Board::EnrolItem(Ref<Item> item) {
    ItemSanityMapAdd(item->id, item);
    IncItemBoardCount(item);
}

// Undoes EnrolItem. For a kind counted by colour, the colour must still be the one it was enrolled
// with, or another key is lowered.
void Board::ForgetItem(Ref<Item> item) {
    DecItemBoardCount(item);
    ItemSanityMapRemove(item->id);
}

// For example, "discitem" in red gives "discitem", while "festitem" in red gives "festitem.red".
std::string Board::GetItemBoardMapKey(const std::string& itemFlavor, const std::string& itemColor) {
    return IsCountedWithoutColor(itemFlavor) ? itemFlavor : itemFlavor + "." + itemColor;
}

void Board::IncItemBoardCount(Ref<Item> item) {
    if (!item.IsReadable())
        return;
    const std::string key = GetItemBoardMapKey(item->flavor, item->GetColor());
    ++state->census.itemBoardCountMap[key];
    ++state->census.itemTotalCountMap[key];
}

void Board::DecItemBoardCount(Ref<Item> item) {
    if (!item.IsReadable())
        return;
    const std::string key = GetItemBoardMapKey(item->flavor, item->GetColor());
    // The count is unsigned, so taking one from zero would wrap to a huge number; it stays at zero
    // and the mismatch is logged.
    unsigned& count = state->census.itemBoardCountMap[key];
    if (count > 0)
        --count;
    else
        Log("Board.DecItemBoardCount {} tried to go negative, pinning at zero", key);
}

unsigned Board::GetItemBoardCount(const std::string& itemFlavor, const std::string& itemColor) const {
    return ReadCensus(state->census.itemBoardCountMap, itemFlavor, itemColor, GetItemColors());
}

// Destroying an item does not lower this count: after five are made and two destroyed, the total
// is 5 and the board count 3.
unsigned Board::GetItemTotalCount(const std::string& itemFlavor, const std::string& itemColor) const {
    return ReadCensus(state->census.itemTotalCountMap, itemFlavor, itemColor, GetItemColors());
}

} // namespace flonk
