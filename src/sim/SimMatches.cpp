/*
 * Finds the matches on the simulated board and carries them out. QuickMatchCheck gathers the cells
 * that can belong to a match, so that SimMatchAll tries the templates just at anchors near those.
 * Each match that a template confirms is marked in a view that all the templates share, then
 * scored, zapped and made known to its neighbours, and it may leave a special item behind.
 */
#include <bit>

#include "board/Board.h"
#include "board/match/MatchTemplateManager.h"
#include "items/Item.h"
#include "sim/BoardSimMatchZapHelper.h"
#include "sim/BoardSimState.h"

namespace flonk {

// Every match is made of lines of three and squares of four. Gives the cells of those, sorted.
CellList BoardSimState::QuickMatchCheck() const {
    // Both ways end in a sort, so the caller gets the same list from either.
    if (keepsBits)
        return QuickMatchCheckByBits();
    constexpr Cell right{1, 0};
    constexpr Cell up{0, 1};
    CellList cells;
    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 0; row < GetBoardRows(); ++row) {
            const Cell cell{col, row};
            const SimPiece* piece = simSpots[cell].piece;
            // A colour of 0 matches nothing. Without this check two such neighbours would pass as
            // equal.
            if (!piece || piece->matchColor == 0)
                continue;
            // Neighbours of the last column or row lie off the board, so they are looked up with
            // PieceAt and not straight in simSpots.
            const auto matches = [&](Cell at) { return PieceAt(at) && PieceAt(at)->matchColor == piece->matchColor; };
            const bool startsRow = matches(cell + right);
            const bool startsColumn = matches(cell + up);
            // A line is found from its left or lower end. Four in a row at columns 0 to 3 start
            // lines at 0 and at 1, which puts columns 1 and 2 in the list twice.
            if (startsRow && matches(cell + right + right))
                cells.insert(cells.end(), {cell, cell + right, cell + right + right});
            if (startsColumn && matches(cell + up + up))
                cells.insert(cells.end(), {cell, cell + up, cell + up + up});
            if (startsRow && startsColumn && matches(cell + right + up))
                cells.insert(cells.end(), {cell, cell + right, cell + up, cell + right + up});
        }
    }
    std::ranges::sort(cells);
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// The same, a row at a time, told by the bits of each colour.
CellList BoardSimState::QuickMatchCheckByBits() const {
    const int rows = GetBoardRows();
    // One word for each row, with bit n for column n, which limits the board to 32 rows and 32
    // columns.
    std::array<std::uint32_t, 32> matched{};
    for (const auto& colorRow : bits.colorCols) {
        for (int row = 0; row < rows; ++row) {
            const std::uint32_t here = colorRow[row];
            if (here == 0)
                continue;
            // A bit stays set where a line of three starts. With columns 1 to 3 filled, 01110 &
            // 00111 & 00011 gives 00010, and the two shifts below spread that back to 01110.
            const std::uint32_t startsRow = here & here >> 1 & here >> 2;
            matched[row] |= startsRow | startsRow << 1 | startsRow << 2;
            if (row + 2 < rows) {
                const std::uint32_t startsColumn = here & colorRow[row + 1] & colorRow[row + 2];
                for (int step = 0; step < 3; ++step)
                    matched[row + step] |= startsColumn;
            }
            if (row + 1 < rows) {
                // The bit marks the lower left corner of a square: this column and the next, in
                // this row and the one above.
                const std::uint32_t startsSquare = here & here >> 1 & colorRow[row + 1] & colorRow[row + 1] >> 1;
                matched[row] |= startsSquare | startsSquare << 1;
                matched[row + 1] |= startsSquare | startsSquare << 1;
            }
        }
    }

    CellList cells;
    // Takes the lowest set bit as the column, then clears it with cols & (cols - 1), until none is
    // left.
    for (int row = 0; row < rows; ++row)
        for (std::uint32_t cols = matched[row]; cols != 0; cols &= cols - 1)
            cells.push_back({std::countr_zero(cols), row});
    std::ranges::sort(cells);
    return cells;
}

bool BoardSimState::SimMatchAll() {
    const CellList likelyCells = QuickMatchCheck();
    if (likelyCells.empty())
        return false;

    BoardSimMatchZapHelper view(*this);
    bool anyMatch = false;
    // The likely cells are not gathered again after a match has zapped some of them, so EvalMatch
    // decides whether an anchor still holds a match.
    for (const MatchTemplate& matchTemplate : board.GetMatchTemplateManager().GetMatchTemplateList()) {
        for (const Cell anchor : matchTemplate.FindAnchorsWithin(likelyCells)) {
            const MatchDesc match = matchTemplate.EvalMatch(anchor.col, anchor.row, view);
            if (!match.matched)
                continue;
            anyMatch = true;
            view.MarkMatched(match.matchPosList);
            SimExecuteMatch(matchTemplate, match);
        }
    }
    return anyMatch;
}

void BoardSimState::SimExecuteMatch(const MatchTemplate& matchTemplate, const MatchDesc& match) {
    // Taken before the zaps, which may empty the cell, because the special item below needs its
    // colour.
    const Ref<Item> firstItem = GetSpotItem(match.matchPosList.front());
    tally.totalScore += matchTemplate.GetMatchValue();
    for (const Cell cell : match.matchPosList)
        Zap(cell);
    SimNotifyMatchListeners(match.matchPosList);

    // Made last, so that the zaps of this match cannot hit it. It takes the colour of the first
    // matched piece, except that "szap" is white.
    if (matchTemplate.matchCreatesSpecialItem) {
        const std::string flavor = MatchTemplateManager::GetSpecialItemFlavorFromMatchTemplateName(matchTemplate.name);
        SimCreateItem(match.defaultSpecialItemPos, flavor, flavor == "szap" ? "white" : firstItem->GetColor(), false);
    }
}

} // namespace flonk
