/*
 * Ranks the zappable cells of a board by their use to the side to move. OpenGoals gathers that
 * side's unmet goals once, and is then asked about one cell at a time. Cells that serve a goal are
 * all returned; obstacles and then other items only fill the list up to the minimum. Everything
 * about the board is read through the view, so the same ranking serves live play and the
 * look-ahead.
 */
#include "board/Board.h"
#include "board/Grid.h"
#include "board/IBoardProxy.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "items/blockers/LockItem.h"
#include "items/vehicles/TrackCarItem.h"

namespace flonk {
namespace {

// What the side to move still needs, apart from points.
class OpenGoals {
public:
    // The stored flavours are views into the level's goal strings, so that list must stay
    // unchanged while this object lives.
    explicit OpenGoals(const IBoardProxy& view) : view(view), isOpponent(view.IsVersusOpponentTurn()) {
        for (const std::string& flavor : view.GetLevelGoalFlavorList()) {
            const bool isReached =
                isOpponent ? view.IsOpponentLevelGoalReached(flavor) : view.IsLevelGoalReached(flavor);
            if (!isReached && flavor != "score")
                flavors.push_back(flavor);
        }
    }

    bool AreServedByZapping(const Spot& spot, const Item& item) const {
        const Cell cell = spot.GetCell();
        // A spot that the side to move has already zapped brings it nothing more, so it does not
        // count here.
        if (Has("zapspots") && item.ZapDestroysItem() && !IsHeld(cell))
            return true;
        // Where the spot blocks dragging, its own flavour is checked against the goals, not that
        // of the item in it.
        if (spot.SuppressItemDrag() && Has(spot.GetFlavor()))
            return true;
        if (Has("staritem") && HoldsUpDroppable(cell))
            return true;
        if (Has("zapgarage") && item.flavor == "zapcar")
            return true;
        if (Has("zapglitter") && (item.HasGlitter() || item.flavor == "glitterpopper"))
            return true;
        if (const auto* lock = dynamic_cast<const LockItem*>(&item); lock && Has(lock->GetLockedItemZapMapKey()))
            return true;
        // A goal may name a colour alone, or the key made from flavour and colour.
        return Has(item.GetColor()) || Has(Board::GetItemZapMapKey(item.flavor, item.GetColor()));
    }

    // A zap would only help the other side round its track.
    bool IsRivalCar(Ref<Item> item) const {
        const Ref<TrackCarItem> car = item.As<TrackCarItem>();
        return car && Has("trackcar") && (isOpponent ? car->IsVersusPlayer() : car->IsVersusOpponent());
    }

private:
    bool Has(std::string_view flavor) const { return std::ranges::find(flavors, flavor) != flavors.end(); }

    bool IsHeld(Cell cell) const {
        return isOpponent ? view.IsSpotOppZapped(cell.col, cell.row) : view.IsSpotZapped(cell.col, cell.row);
    }

    bool HoldsUpDroppable(Cell cell) const {
        // Rows count upward, so the cell above is row + 1; the top row has none and yields null.
        const Ref<Item> above = cell.row + 1 < view.GetBoardRows() ? view.GetItem(cell.col, cell.row + 1) : nullptr;
        return above && above->IsDroppable();
    }

    const IBoardProxy& view;
    bool isOpponent;
    std::vector<std::string_view> flavors;
};

// A symbol is an obstacle only while its spot keeps it from being dragged.
bool IsObstacle(const Spot& spot, const Item& item) {
    return !item.IsCombinable() && (item.flavor != "symbol" || spot.SuppressItemDrag());
}

} // namespace

CellList MultiZapManager::GetTzapMultiTargetList(const CellList& excludeItemSpotList, int minTargetCount) const {
    const IBoardProxy& view = *multiZapHelper;
    Grid<bool> isExcluded(view.GetBoardCols(), view.GetBoardRows());
    for (const Cell cell : excludeItemSpotList)
        if (isExcluded.Contains(cell))
            isExcluded[cell] = true;

    const OpenGoals goals(view);
    CellList targets, obstacles, others;
    for (int row = 0; row < isExcluded.Rows(); ++row) {
        for (int col = 0; col < isExcluded.Cols(); ++col) {
            const Ref<Item> item = view.GetItem(col, row);
            if (isExcluded[{col, row}] || !item || !item->IsZappable() || goals.IsRivalCar(item))
                continue;
            const Ref<Spot> spot = view.GetSpot(col, row);
            if (spot->IsBusy() || spot->IsPreZapping())
                continue;
            CellList& rank = goals.AreServedByZapping(*spot, *item) ? targets
                             : IsObstacle(*spot, *item)             ? obstacles
                                                                    : others;
            rank.push_back({col, row});
        }
    }

    // With a minimum of 3, one goal cell and one obstacle, the list gains the obstacle and then
    // the first other item, scanning from the bottom left. Five goal cells stay five, as the
    // minimum is no upper limit.
    for (const CellList* nextBest : {&obstacles, &others})
        for (auto cell = nextBest->begin(); cell != nextBest->end() && std::ssize(targets) < minTargetCount; ++cell)
            targets.push_back(*cell);
    return targets;
}

} // namespace flonk
