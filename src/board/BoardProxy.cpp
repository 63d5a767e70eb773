/*
 * Passes questions about a board on to the board itself or to the spot at a cell, and stores no
 * answers of its own. The methods are const and change nothing here, so a caller sees the board as
 * it is at the moment of the call.
 */
#include "board/BoardProxy.h"

#include "board/Board.h"
#include "board/Spot.h"

namespace flonk {

int BoardProxy::GetBoardCols() const {
    return board->GetBoardCols();
}

int BoardProxy::GetBoardRows() const {
    return board->GetBoardRows();
}

Ref<Spot> BoardProxy::GetSpot(int col, int row) const {
    return board->GetSpot(col, row);
}

Ref<Item> BoardProxy::GetItem(int col, int row) const {
    const Ref<Spot> spot = GetSpot(col, row);
    // Null means busy or empty, without telling which. The spot itself is not checked, so the cell
    // must have one.
    return spot->IsBusy() || !spot->HasItem() ? nullptr : spot->GetItem();
}

const std::vector<std::string>& BoardProxy::GetLevelGoalFlavorList() const {
    return board->GetLevelGoalFlavorList();
}

bool BoardProxy::IsSpotMatched(int col, int row) const {
    return board->IsSpotMatched(col, row);
}

bool BoardProxy::IsSpotZapped(int col, int row) const {
    // Needs an existing spot too, as does IsSpotOppZapped.
    return GetSpot(col, row)->IsZapped();
}

bool BoardProxy::IsSpotOppZapped(int col, int row) const {
    return GetSpot(col, row)->IsOppZapped();
}

bool BoardProxy::IsLevelGoalReached(const std::string& levelGoalFlavor) const {
    return board->IsLevelGoalReached(levelGoalFlavor);
}

bool BoardProxy::IsOpponentLevelGoalReached(const std::string& levelGoalFlavor) const {
    return board->IsOpponentLevelGoalReached(levelGoalFlavor);
}

bool BoardProxy::IsVersusOpponentTurn() const {
    return board->IsVersusOpponentTurn();
}

} // namespace flonk
