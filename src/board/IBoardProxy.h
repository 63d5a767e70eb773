#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace flonk {

class Item;
class Spot;

// A read-only view of a board. Matching and zap patterns see the board only through it, so that the same rules serve
// the live board and the look-ahead. Apart from GetSpot, it expects cells inside the board.
class IBoardProxy {
public:
    virtual ~IBoardProxy() = default;

    virtual int GetBoardCols() const = 0;
    virtual int GetBoardRows() const = 0;
    virtual Ref<Spot> GetSpot(int col, int row) const = 0;
    virtual Ref<Item> GetItem(int col, int row) const = 0;
    virtual const std::vector<std::string>& GetLevelGoalFlavorList() const = 0;
    virtual bool IsSpotMatched(int col, int row) const = 0;
    virtual bool IsSpotZapped(int col, int row) const = 0;
    virtual bool IsSpotOppZapped(int col, int row) const = 0;
    virtual bool IsLevelGoalReached(const std::string& levelGoalFlavor) const = 0;
    virtual bool IsOpponentLevelGoalReached(const std::string& levelGoalFlavor) const = 0;
    virtual bool IsVersusOpponentTurn() const = 0;
};

} // namespace flonk
