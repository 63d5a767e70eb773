/*
 * Finds where a shape lies on the board. The constructor turns the drawn rows into layouts, each a
 * list of steps from an anchor, with the shape as drawn first. EvalMatch tries them in that order
 * at one anchor and returns the cells of the first whose items fit. FindAnchorsWithin works from a
 * bare list of cells and looks at no items, so its anchors do not yet prove a match.
 */
#include "board/match/MatchTemplate.h"

#include <cstdint>

#include "board/Board.h"
#include "board/BoardProxy.h"
#include "items/Item.h"

namespace flonk {
namespace {

// The place in the shape as drawn that a place in the turned box shows. Rows count downward in both.
Cell Unturned(Cell at, const std::string& xform, int colSize, int rowSize) {
    // A clockwise turn: in a box of 3 by 3, the top left place {0, 0} shows the drawn place {0,
    // 2}, the bottom left.
    if (xform == "rotate90")
        return {at.row, colSize - 1 - at.col};
    if (xform == "rotate180")
        return {colSize - 1 - at.col, rowSize - 1 - at.row};
    if (xform == "rotate270")
        return {rowSize - 1 - at.row, at.col};
    if (xform == "fliphoriz")
        return {colSize - 1 - at.col, at.row};
    if (xform == "flipvert")
        return {at.col, rowSize - 1 - at.row};
    // An empty or unknown name leaves the shape as drawn.
    return at;
}

bool CanTakePart(const Item& item) {
    return item.IsMatchable() && item.IsZappable() && !item.IsQueuedForDestroy();
}

} // namespace

// The shape needs at least one row, and its first row sets the width. A later row that is shorter
// makes LayOut throw.
MatchTemplate::MatchTemplate(std::string name, unsigned matchValue, const std::vector<std::string>& shape,
                             const std::vector<std::string>& xforms)
    : name(std::move(name)), matchValue(matchValue), colSize(static_cast<int>(shape.front().size())),
      rowSize(static_cast<int>(shape.size())) {
    layouts.push_back(LayOut(shape, ""));
    for (const std::string& xform : xforms)
        layouts.push_back(LayOut(shape, xform));
    matchCreatesSpecialItem = layouts.front().specialStep.has_value();
}

MatchTemplate::Layout MatchTemplate::LayOut(const std::vector<std::string>& shape, const std::string& xform) const {
    Layout layout;
    layout.xform = xform;
    for (int col = 0; col < colSize; ++col) {
        for (int down = 0; down < rowSize; ++down) {
            const Cell drawn = Unturned({col, down}, xform, colSize, rowSize);
            const char mark = shape.at(drawn.row).at(drawn.col);
            // Board rows count upward while drawn rows count downward, hence the minus sign.
            if (mark != '0')
                layout.steps.push_back({col, -down});
            // A '2' is a cell of the shape too, so its step has just been added and is the last
            // one.
            if (mark == '2')
                layout.specialStep = layout.steps.back();
        }
    }
    return layout;
}

MatchDesc MatchTemplate::EvalMatch(int col, int row, Board& board) const {
    return EvalMatch(col, row, BoardProxy(&board));
}

MatchDesc MatchTemplate::EvalMatch(int col, int row, const IBoardProxy& view) const {
    MatchDesc desc;
    // The box reaches right and down from the anchor. On a board of 8 columns, a box of 3 by 3
    // fits at column 5 but not at 6, and needs an anchor row of at least 2.
    if (col + colSize > view.GetBoardCols() || row - rowSize + 1 < 0)
        return desc;

    const Cell anchor{col, row};
    const auto layout = std::ranges::find_if(layouts, [&](const Layout& turn) { return Fits(turn, anchor, view); });
    if (layout == layouts.end())
        return desc;

    desc.matched = true;
    desc.xform = layout->xform;
    for (const Cell step : layout->steps)
        desc.matchPosList.push_back(anchor + step);
    if (layout->specialStep)
        desc.defaultSpecialItemPos = anchor + *layout->specialStep;
    return desc;
}

CellList MatchTemplate::FindAnchorsWithin(const CellList& cells) const {
    CellList anchors;
    // Turning a shape does not change its number of cells, so the first layout speaks for all.
    if (cells.size() < layouts.front().steps.size())
        return anchors;

    // The look-ahead asks this many times a move, so the cells are looked up as bits of columns, row by row.
    const bool byBits =
        std::ranges::all_of(cells, [](Cell cell) { return cell.col >= 0 && cell.col < 32 && cell.row >= 0; });
    std::vector<std::uint32_t> listedCols;
    if (byBits) {
        listedCols.resize(std::ranges::max(cells, {}, &Cell::row).row + 1);
        for (const Cell cell : cells)
            listedCols[cell.row] |= 1u << cell.col;
    }
    const auto contains = [&](Cell cell) {
        // This search relies on the list being sorted; the bits do not.
        if (!byBits)
            return std::ranges::binary_search(cells, cell);
        // A step can lead outside the listed rows and columns, so the bounds are tested before the
        // lookup and the shift.
        return cell.col >= 0 && cell.col < 32 && cell.row >= 0 && cell.row < static_cast<int>(listedCols.size()) &&
               (listedCols[cell.row] >> cell.col & 1) != 0;
    };

    for (const Layout& layout : layouts) {
        for (const Cell first : cells) {
            // The anchor may be a gap in the shape and so need not be listed itself. A plus of 3
            // by 3 has {0, -1} as its first step, so the cell {3, 4} gives the anchor {3, 5}.
            const Cell anchor = first - layout.steps.front();
            const auto isListed = [&](Cell step) { return contains(anchor + step); };
            if (std::all_of(layout.steps.begin() + 1, layout.steps.end(), isListed))
                anchors.push_back(anchor);
        }
    }
    // Higher rows come first, then lower columns. Sorting also brings equal anchors together, as
    // unique needs, since several layouts can give the same one.
    std::ranges::sort(anchors, {}, [](Cell anchor) { return std::pair(-anchor.row, anchor.col); });
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    return anchors;
}

// Every item is held against the first, never against its neighbour.
bool MatchTemplate::Fits(const Layout& layout, Cell anchor, const IBoardProxy& view) {
    Ref<Item> first;
    for (const Cell step : layout.steps) {
        const Cell cell = anchor + step;
        Ref<Item> item = view.GetItem(cell.col, cell.row);
        // An empty cell ends the test here, so the item can be dereferenced below.
        if (!item || (first && !first->CanMatchWithItem(item)))
            return false;
        if (view.IsSpotMatched(cell.col, cell.row) || !CanTakePart(*item))
            return false;
        if (!first)
            first = std::move(item);
    }
    return true;
}

} // namespace flonk
