/*
 * Adapts a live Board to the read-only IBoardProxy interface, so that rules written against that
 * interface can query it without including Board.
 */
#pragma once

#include "board/IBoardProxy.h"

namespace flonk {

class Board;

// The view of the live board. A busy spot shows no item.
class BoardProxy : public IBoardProxy {
public:
    explicit BoardProxy(Ref<Board> board) : board(std::move(board)) {}

    int GetBoardCols() const override;
    int GetBoardRows() const override;
    Ref<Spot> GetSpot(int col, int row) const override;
    Ref<Item> GetItem(int col, int row) const override;
    const std::vector<std::string>& GetLevelGoalFlavorList() const override;
    bool IsSpotMatched(int col, int row) const override;
    bool IsSpotZapped(int col, int row) const override;
    bool IsSpotOppZapped(int col, int row) const override;
    bool IsLevelGoalReached(const std::string& levelGoalFlavor) const override;
    bool IsOpponentLevelGoalReached(const std::string& levelGoalFlavor) const override;
    bool IsVersusOpponentTurn() const override;

private:
    // Set by the constructor; the queries are all const, so none of them can point it at another
    // board.
    Ref<Board> board;
};

} // namespace flonk
