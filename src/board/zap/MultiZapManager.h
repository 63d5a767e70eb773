#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Board;
class IBoardProxy;
class Item;
class Spot;

// Says whether a pattern may take a spot. It is also given the pellet flavour.
using PreZapSpotCondDelegate = bool (*)(const Spot& spot, const std::string& pelletFlavor);

// Collects the cells that one item's effect hits, by patterns centred on that item. On the live board it then sends
// a pellet to each; for the look-ahead it only lists them. It is a plain value, which the continuation may copy:
//
//     MultiZapManager blast(board, this, pelletFlavor);
//     blast.PreZapArea(1);
//     blast.WhenPreZapDone(Held([this, blast, done] { board->ZapSpotItemList(blast.GetItemPosList(), done, ...); }));
class MultiZapManager {
public:
    MultiZapManager(Ref<Board> board, Ref<Item> sourceItem, std::string pelletFlavor = {});

    // For the look-ahead. The view must outlive the manager.
    MultiZapManager(const IBoardProxy& view, Ref<Item> sourceItem);

    const CellList& GetItemPosList() const { return itemPosList; }
    const Ref<Item>& GetSourceItem() const { return sourceItem; }
    const IBoardProxy& GetHelper() const { return *multiZapHelper; }

    // Conditions. Without one, a pattern takes what is targetable.
    static bool PreZapIsSpotTargetable(const Spot& spot, const std::string& pelletFlavor);
    static bool PreZapIsSpotItemReplaceable(const Spot& spot, const std::string& pelletFlavor);
    static bool PreZapIsSpotItemReplaceableOrAugmentable(const Spot& spot, const std::string& pelletFlavor);

    // Patterns. None takes the source's own cell. An offset widens a line by that many cells on either side;
    // directions are compass degrees, 0 up and 90 right; the speed is "slow", "fast", or empty for normal.
    using Speed = const std::string&;
    using Condition = PreZapSpotCondDelegate;
    void PreZapSides(int distance, Speed speed = {}, Condition condition = nullptr);
    void PreZapCorners(int distance, Speed speed = {}, Condition condition = nullptr);
    void PreZapBracket(const std::string& side, int distance, Speed speed = {}, Condition condition = nullptr);
    void PreZapArea(int offset, Speed speed = {}, Condition condition = nullptr);
    void PreZapHVCross(bool horiz, bool vert, int offset, Speed speed = {}, Condition condition = nullptr);
    void PreZapDiagCross(int offset, Speed speed = {}, Condition condition = nullptr);
    void PreZapHVDiagCross(bool horiz, bool vert, int offset, Speed speed = {}, Condition condition = nullptr);
    void PreZapLines(const std::vector<int>& zapDirs, Speed speed = {}, Condition condition = nullptr);
    void PreZapSpots(const std::vector<int>& zapDirs, Speed speed = {}, Condition condition = nullptr);
    void PreZapAll(Speed speed = {}, Condition condition = nullptr);

    // A cross with a second row, or column: the target's, or else the next toward the middle of the board.
    void PreZapHHVCross(Ref<Item> targetItem, Speed speed = {}, Condition condition = nullptr);
    void PreZapHVVCross(Ref<Item> targetItem, Speed speed = {}, Condition condition = nullptr);

    // Up to `count` cells, drawn from those that serve the goals best.
    void PreZapRandom(int count);

    // One cell, if it meets the condition; and one cell whatever it holds, unless that is going off itself.
    void PreZapSpotItem(int col, int row, Speed speed = {}, Condition condition = nullptr);
    void PreZapItem(int col, int row, Speed speed = {});

    // Launches the pellets, and calls `done` when the last has landed: at once if nothing was collected. The
    // collected spots are pre-zapping until then, so a live manager must always be given this call.
    void WhenPreZapDone(VoidDelegate done) const;

    // Instead of a zap: fill the collected cells with new items of the pellet flavour.
    void CreatePelletItems() const;
    void ReplaceOrAugmentPelletItems() const;

    // Every cell that serves a goal of the side to move, and then the next best until there are enough.
    CellList GetTzapMultiTargetList(const CellList& excludeItemSpotList, int minTargetCount) const;

    // Whether a cell of the list lies beside (col, row); and the cells that do: left, right, below, above.
    static bool TestAllSidesPosList(int col, int row, const CellList& posList, const Board& board);
    static CellList GetAllSidesPosList(int col, int row, const Board& board);

private:
    template <class Shape>
    void PreZapWhere(Speed speed, Condition condition, Shape contains);
    void PreZapStep(int colStep, int rowStep, Speed speed, Condition condition);
    Ref<Item> CreatePelletItem(Cell cell, const std::string& extra) const;

    Ref<Board> board; // none for the look-ahead
    std::shared_ptr<const IBoardProxy> liveView;
    const IBoardProxy* multiZapHelper;
    Ref<Item> sourceItem;
    std::string pelletFlavor;
    CellList itemPosList;
    std::vector<std::string> pelletSpeeds; // of each collected cell, on the live board
};

} // namespace flonk
