/*
 * Gathers the cells that an effect hits around one item, then acts on them. Most patterns are a
 * test on the step from the source, which PreZapWhere runs over the board; the sides and corners
 * walk their steps directly. Both routes pass through PreZapSpotItem, which applies the condition,
 * and end in PreZapItem, which appends to the shared list. With a board, that also marks the spot
 * and stores a speed at the same index. WhenPreZapDone fires one pellet per listed cell and clears
 * the marks on landing. The item-making methods read the same list and test the spots again.
 */
#include "board/zap/MultiZapManager.h"

#include "board/Board.h"
#include "board/BoardProxy.h"
#include "board/Spot.h"
#include "board/zap/PelletManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/Item.h"

namespace flonk {
namespace {

// The shapes are told by the step from the source to a cell.

bool InSquare(Cell step, int offset) {
    return std::abs(step.col) <= offset && std::abs(step.row) <= offset;
}

// The horizontal arm is a band of rows, the vertical arm a band of columns. With offset 1 and only
// horiz set, step {5, 1} is inside and {5, 2} is not.
bool InCross(Cell step, bool horiz, bool vert, int offset) {
    return (horiz && std::abs(step.row) <= offset) || (vert && std::abs(step.col) <= offset);
}

// Measures how far a step is from a true diagonal: {3, -3} gives 0 and always passes for offset 0,
// while {3, 2} gives 1 and needs an offset of at least 1.
bool InDiagonals(Cell step, int offset) {
    return std::abs(std::abs(step.col) - std::abs(step.row)) <= offset;
}

bool OnRay(Cell step, const std::vector<int>& zapDirs) {
    // Clockwise from up in steps of 45 degrees, so that the index times 45 is the heading.
    // Reordering the entries would turn the rays.
    constexpr Cell compass[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const int distance = std::max(std::abs(step.col), std::abs(step.row));
    // Stretches each compass step to the cell's distance and compares. Step {3, -3} has distance 3
    // and matches point 3, heading 135; {2, 1} matches no point and lies on no ray. A zero step
    // matches point 0, but PreZapStep drops the source cell later.
    for (int point = 0; point < 8; ++point)
        if (step == Cell{compass[point].col * distance, compass[point].row * distance})
            return std::ranges::find(zapDirs, point * 45) != zapDirs.end();
    return false;
}

int StepToSecondLine(int source, int target, int lineCount) {
    if (target != source)
        return target - source;
    return source > lineCount / 2 ? -1 : 1;
}

bool CanTakePellet(const Spot& spot) {
    return spot.CanHaveItem() && !spot.IsBusy() && !spot.SuppressItemZap();
}

bool IsEmptyOrReplaceable(const Spot& spot) {
    return !spot.HasItem() || spot.GetItem()->IsZapReplaceable();
}

// An item may have been doomed while the pellet was on its way.
bool HoldsAugmentable(const Spot& spot, const std::string& flavor) {
    const Ref<Item> item = spot.GetItem();
    return item && item->flavor == flavor && item->IsAugmentable() && !item->IsQueuedForDestroy();
}

// The settings of the pieces that a pellet makes.
std::string PelletItemExtra(const std::string& flavor) {
    // The doubled braces are how fmt writes literal ones, so a draw of 4 gives {"stageCount":4}.
    if (flavor == "crystalitem" || flavor == "zapbug")
        return fmt::format(R"({{"stageCount":{}}})", Random::Int(3, 6));
    return {};
}

// The settings of what a factory makes: its blockers come with one layer, and later shots add more.
std::string FactoryItemExtra(const std::string& flavor) {
    if (flavor == "breakdownblocker" || flavor == "slipstickblocker")
        return R"({"stageCount":1})";
    if (flavor == "sneakyblocker")
        return R"({"stageCount":1,"sneakTop":true,"sneakRight":true,"sneakBottom":true,"sneakLeft":true})";
    return PelletItemExtra(flavor);
}

} // namespace

// The raw helper pointer is taken from liveView, which must therefore stay declared before it.
// Copies of the manager share that proxy through the shared pointer, so their helper pointers stay
// valid too.
MultiZapManager::MultiZapManager(Ref<Board> board, Ref<Item> sourceItem, std::string pelletFlavor)
    : board(board), liveView(std::make_shared<BoardProxy>(board)), multiZapHelper(liveView.get()),
      sourceItem(std::move(sourceItem)), pelletFlavor(std::move(pelletFlavor)) {}

MultiZapManager::MultiZapManager(const IBoardProxy& view, Ref<Item> sourceItem)
    : multiZapHelper(&view), sourceItem(std::move(sourceItem)) {}

// An empty spot counts as targetable, so a pattern also sends pellets to holes in the board. An
// item already queued for a zap or for destruction is refused.
bool MultiZapManager::PreZapIsSpotTargetable(const Spot& spot, const std::string&) {
    const Ref<Item> item = spot.GetItem();
    return spot.CanHaveItem() &&
           (!item || (item->IsZappable() && !item->IsQueuedForZap() && !item->IsQueuedForDestroy()));
}

bool MultiZapManager::PreZapIsSpotItemReplaceable(const Spot& spot, const std::string&) {
    // The pre-zap mark keeps overlapping patterns on a live board from claiming a spot twice for a
    // new item.
    return CanTakePellet(spot) && !spot.IsPreZapping() && IsEmptyOrReplaceable(spot);
}

bool MultiZapManager::PreZapIsSpotItemReplaceableOrAugmentable(const Spot& spot, const std::string& pelletFlavor) {
    return CanTakePellet(spot) && !spot.IsPreZapping() &&
           (IsEmptyOrReplaceable(spot) || HoldsAugmentable(spot, pelletFlavor));
}

void MultiZapManager::PreZapItem(int col, int row, Speed speed) {
    if (const Ref<Item> item = multiZapHelper->GetItem(col, row); item && item->IsZapCombining())
        return;
    itemPosList.push_back({col, row});
    // Keeps pelletSpeeds in step with itemPosList, since WhenPreZapDone reads both by one index.
    // The look-ahead has no board, so it leaves the spots unmarked and stores no speeds.
    if (board) {
        board->GetSpot(col, row)->SetIsPreZapping();
        pelletSpeeds.push_back(speed);
    }
}

void MultiZapManager::PreZapSpotItem(int col, int row, Speed speed, Condition condition) {
    const Ref<Spot> spot = multiZapHelper->GetSpot(col, row);
    // The null test matters because the sides and corners are not clipped to the board. A missing
    // condition falls back to PreZapIsSpotTargetable.
    if (spot && spot->CanHaveItem() && (condition ? condition : PreZapIsSpotTargetable)(*spot, pelletFlavor))
        PreZapItem(col, row, speed);
}

// This is where the patterns lose the source's own cell, so a shape test may accept a zero step
// without harm.
void MultiZapManager::PreZapStep(int colStep, int rowStep, Speed speed, Condition condition) {
    if (colStep != 0 || rowStep != 0)
        PreZapSpotItem(sourceItem->col + colStep, sourceItem->row + rowStep, speed, condition);
}

// Cells are collected, and later zapped, column by column from the left, each from the bottom.
template <class Shape>
void MultiZapManager::PreZapWhere(Speed speed, Condition condition, Shape contains) {
    // Tests the whole board rather than building the shape, so a shape can neither leave the board
    // nor yield a cell twice in one call.
    const Cell source = sourceItem->GetCell();
    const int cols = multiZapHelper->GetBoardCols();
    const int rows = multiZapHelper->GetBoardRows();
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row)
            if (const Cell step = Cell{col, row} - source; contains(step))
                PreZapStep(step.col, step.row, speed, condition);
}

// The two passes meet only at step 0, which PreZapStep drops. Distance 2 thus visits eight cells,
// the row first and then the column.
void MultiZapManager::PreZapSides(int distance, Speed speed, Condition condition) {
    for (int step = -distance; step <= distance; ++step)
        PreZapStep(step, 0, speed, condition);
    for (int step = -distance; step <= distance; ++step)
        PreZapStep(0, step, speed, condition);
}

void MultiZapManager::PreZapCorners(int distance, Speed speed, Condition condition) {
    // Goes outward ring by ring, four cells to a ring, so the nearest corners come first in the
    // list.
    for (int reach = 1; reach <= distance; ++reach)
        for (const int rowStep : {-reach, reach})
            for (const int colStep : {-reach, reach})
                PreZapStep(colStep, rowStep, speed, condition);
}

void MultiZapManager::PreZapBracket(const std::string& side, int distance, Speed speed, Condition condition) {
    PreZapWhere(speed, condition, [&](Cell step) {
        const int toward = side == "left"     ? -step.col
                           : side == "right"  ? step.col
                           : side == "bottom" ? -step.row
                                              : step.row;
        // Keeps the half of the square on the given side, including the source's own line. For
        // "left" and distance 1 that is columns -1 and 0 over rows -1 to 1, five cells without the
        // source. A side that matches none of the three names counts as the top.
        return toward >= 0 && InSquare(step, distance);
    });
}

void MultiZapManager::PreZapArea(int offset, Speed speed, Condition condition) {
    PreZapWhere(speed, condition, [&](Cell step) { return InSquare(step, offset); });
}

void MultiZapManager::PreZapHVCross(bool horiz, bool vert, int offset, Speed speed, Condition condition) {
    PreZapWhere(speed, condition, [&](Cell step) { return InCross(step, horiz, vert, offset); });
}

void MultiZapManager::PreZapDiagCross(int offset, Speed speed, Condition condition) {
    PreZapWhere(speed, condition, [&](Cell step) { return InDiagonals(step, offset); });
}

void MultiZapManager::PreZapHVDiagCross(bool horiz, bool vert, int offset, Speed speed, Condition condition) {
    // Both shapes are joined in one test, so a cell where a line and a diagonal band overlap is
    // collected once.
    PreZapWhere(speed, condition,
                [&](Cell step) { return InCross(step, horiz, vert, offset) || InDiagonals(step, offset); });
}

void MultiZapManager::PreZapHHVCross(Ref<Item> targetItem, Speed speed, Condition condition) {
    const int targetRow = (targetItem ? targetItem : sourceItem)->row;
    // The second line is kept as a step from the source: source row 2 and target row 5 give 3.
    // Without a target, the source stands in for it, which makes StepToSecondLine choose a
    // neighbouring row.
    const int second = StepToSecondLine(sourceItem->row, targetRow, multiZapHelper->GetBoardRows());
    PreZapWhere(speed, condition, [&](Cell step) { return InCross(step, true, true, 0) || step.row == second; });
}

void MultiZapManager::PreZapHVVCross(Ref<Item> targetItem, Speed speed, Condition condition) {
    const int targetCol = (targetItem ? targetItem : sourceItem)->col;
    const int second = StepToSecondLine(sourceItem->col, targetCol, multiZapHelper->GetBoardCols());
    PreZapWhere(speed, condition, [&](Cell step) { return InCross(step, true, true, 0) || step.col == second; });
}

void MultiZapManager::PreZapLines(const std::vector<int>& zapDirs, Speed speed, Condition condition) {
    PreZapWhere(speed, condition, [&](Cell step) { return OnRay(step, zapDirs); });
}

void MultiZapManager::PreZapSpots(const std::vector<int>& zapDirs, Speed speed, Condition condition) {
    // The square cuts the rays down to their first cell, so this takes at most the eight
    // neighbours.
    PreZapWhere(speed, condition, [&](Cell step) { return InSquare(step, 1) && OnRay(step, zapDirs); });
}

void MultiZapManager::PreZapAll(Speed speed, Condition condition) {
    PreZapWhere(speed, condition, [](Cell) { return true; });
}

void MultiZapManager::PreZapRandom(int count) {
    // The list holds every goal cell, filled up to three if there are fewer. With a count of 5 and
    // a single goal cell there are at most three to draw from, and the loop ends early. The cells
    // are already filtered, so they go straight to PreZapItem without a condition.
    CellList candidates = GetTzapMultiTargetList({sourceItem->GetCell()}, 3);
    for (; count > 0 && !candidates.empty(); --count) {
        const Cell cell = Random::Take(candidates);
        PreZapItem(cell.col, cell.row);
    }
}

void MultiZapManager::WhenPreZapDone(VoidDelegate done) const {
    // With no pellets there would be no landing to trigger the callback, so it runs here, before
    // this call returns.
    if (itemPosList.empty())
        return done();

    // The board and the cells are captured by value because the landing comes in a later step,
    // when this manager may be gone. The marks are cleared before the continuation, which then
    // finds the spots free to be collected again.
    PelletManager volley(board, [board = board, cells = itemPosList, done = std::move(done)] {
        for (const Cell cell : cells)
            board->GetSpot(cell)->ClearIsPreZapping();
        done();
    });
    for (std::size_t i = 0; i < itemPosList.size(); ++i)
        volley.AddPellet(sourceItem->col, sourceItem->row, itemPosList[i].col, itemPosList[i].row, pelletFlavor,
                         sourceItem->GetColor(), pelletSpeeds[i], "fast");
}

void MultiZapManager::CreatePelletItems() const {
    for (const Cell cell : itemPosList) {
        const Spot& spot = *board->GetSpot(cell);
        // The spots are tested anew because the board can change while the pellets fly. An item
        // that has dibs on the spot keeps the new piece out.
        if (!CanTakePellet(spot) || board->AnyItemDibsOnSpot(cell.col, cell.row) || !IsEmptyOrReplaceable(spot))
            continue;
        if (const Ref<Item> item = CreatePelletItem(cell, PelletItemExtra(pelletFlavor)))
            item->PlayHatchAnimation();
    }
}

void MultiZapManager::ReplaceOrAugmentPelletItems() const {
    for (const Cell cell : itemPosList) {
        const Spot& spot = *board->GetSpot(cell);
        if (!CanTakePellet(spot))
            continue;
        // Augmenting is tried first, so an item that is both augmentable and replaceable is built
        // up rather than swapped for a new one.
        if (HoldsAugmentable(spot, pelletFlavor))
            spot.GetItem()->Augment({});
        else if (IsEmptyOrReplaceable(spot))
            CreatePelletItem(cell, FactoryItemExtra(pelletFlavor));
    }
}

// Returns null after logging when the board makes no item, so a caller must test the result before
// using it.
Ref<Item> MultiZapManager::CreatePelletItem(Cell cell, const std::string& extra) const {
    Ref<Item> item = board->DestroyThenCreateSpotItem(cell.col, cell.row, pelletFlavor, "", extra);
    if (!item)
        Log("MultiZapManager.CreatePelletItems failed to create {} at {}, {}", pelletFlavor, cell.col, cell.row);
    return item;
}

bool MultiZapManager::TestAllSidesPosList(int col, int row, const CellList& posList, const Board& board) {
    // Counts steps along both axes: from (3, 4), cell (3, 5) gives 1 and is beside it, while the
    // diagonal (4, 5) gives 2 and is not.
    const auto isBeside = [&](Cell cell) { return std::abs(cell.col - col) + std::abs(cell.row - row) == 1; };
    return board.IsOnBoard({col, row}) && std::ranges::any_of(posList, isBeside);
}

CellList MultiZapManager::GetAllSidesPosList(int col, int row, const Board& board) {
    const Cell cell{col, row};
    CellList sides;
    // A corner cell yields two sides, and a cell that is itself off the board yields none.
    for (const Cell step : sideSteps)
        if (board.IsOnBoard(cell) && board.IsOnBoard(cell + step))
            sides.push_back(cell + step);
    return sides;
}

} // namespace flonk
