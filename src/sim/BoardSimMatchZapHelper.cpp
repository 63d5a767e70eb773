/*
 * Answers questions about the grid from two sources. Items and simulated zaps come from the
 * look-ahead's state, while spots and goals are those of the live board, so goals do not move with
 * a candidate's zaps. Matched cells are kept here, filled by MarkMatched and read by
 * IsSpotMatched.
 */
#include "sim/BoardSimMatchZapHelper.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "sim/BoardSimState.h"

namespace flonk {

// Duplicates do no harm, since IsSpotMatched asks only whether a cell is present.
void BoardSimMatchZapHelper::MarkMatched(const CellList& cells) {
    matchSpots.insert(matchSpots.end(), cells.begin(), cells.end());
}

int BoardSimMatchZapHelper::GetBoardCols() const {
    return state.GetBoardCols();
}

int BoardSimMatchZapHelper::GetBoardRows() const {
    return state.GetBoardRows();
}

Ref<Spot> BoardSimMatchZapHelper::GetSpot(int col, int row) const {
    return state.GetSpot({col, row});
}

Ref<Item> BoardSimMatchZapHelper::GetItem(int col, int row) const {
    return state.GetSpotItem({col, row});
}

const std::vector<std::string>& BoardSimMatchZapHelper::GetLevelGoalFlavorList() const {
    return state.GetBoard().GetLevelGoalFlavorList();
}

bool BoardSimMatchZapHelper::IsSpotMatched(int col, int row) const {
    return std::ranges::find(matchSpots, Cell{col, row}) != matchSpots.end();
}

// So the player's simulated target zaps never go after fresh spots; the zapbot's do.
bool BoardSimMatchZapHelper::IsSpotZapped(int, int) const {
    return true;
}

// The live spot does not learn of simulated zaps, so the state's own count rules out cells already
// hit. The cell must be on the board, as GetSpot gives null outside it.
bool BoardSimMatchZapHelper::IsSpotOppZapped(int col, int row) const {
    return GetSpot(col, row)->IsOppZapped() && !state.WasZapped({col, row});
}

bool BoardSimMatchZapHelper::IsLevelGoalReached(const std::string& levelGoalFlavor) const {
    return state.GetBoard().IsLevelGoalReached(levelGoalFlavor);
}

bool BoardSimMatchZapHelper::IsOpponentLevelGoalReached(const std::string& levelGoalFlavor) const {
    return state.GetBoard().IsOpponentLevelGoalReached(levelGoalFlavor);
}

bool BoardSimMatchZapHelper::IsVersusOpponentTurn() const {
    return state.IsOpponent();
}

} // namespace flonk
