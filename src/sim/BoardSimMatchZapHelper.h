/*
 * Adapts a BoardSimState to the IBoardProxy interface and adds a list of matched cells, which has
 * to be marked before anything asks about it.
 */
#pragma once

#include "board/Cell.h"
#include "board/IBoardProxy.h"

namespace flonk {

class BoardSimState;

// The look-ahead's grid as match templates and zap patterns see it. Each match pass takes a fresh one.
class BoardSimMatchZapHelper final : public IBoardProxy {
public:
    explicit BoardSimMatchZapHelper(const BoardSimState& state) : state(state) {}

    void MarkMatched(const CellList& cells);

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
    // Held by reference, so later moves in the state show through at once, and the state must
    // outlive this object.
    const BoardSimState& state;
    // Only ever grows; a fresh object is what starts it empty.
    CellList matchSpots;
};

} // namespace flonk
