#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "engine/base/Callback.h"

namespace flonk {

class Board;
class IBoardProxy;

// What a template found at one anchor.
struct MatchDesc {
    bool matched = false;
    std::string xform;                  // the turn of the shape that fitted; empty for the shape as drawn
    Cell defaultSpecialItemPos{-1, -1}; // where its zap item goes unless the player's drag says otherwise
    CellList matchPosList;              // column by column from the left, each from the top
};

// One shape that counts as a match. It is laid on the board from an anchor, the top left cell of its box.
class MatchTemplate {
public:
    // The shape's rows run from the top: '1' is a cell of it, '2' the cell for its zap item, '0' a gap. `xforms` are
    // tried after the shape as drawn: "fliphoriz", "flipvert" and, if its box is square, "rotate90", "rotate180" and
    // "rotate270".
    MatchTemplate(std::string name, unsigned matchValue, const std::vector<std::string>& shape,
                  const std::vector<std::string>& xforms = {});

    MatchDesc EvalMatch(int col, int row, const IBoardProxy& view) const;
    MatchDesc EvalMatch(int col, int row, Board& board) const;

    // The anchors at which the shape lies wholly on these sorted cells, in the order of a match pass: rows from the
    // top, each from the left.
    CellList FindAnchorsWithin(const CellList& cells) const;

    // Zaps the matched cells of the live board, then leaves the shape's zap item in one of them.
    void ExecuteMatch(int col, int row, const MatchDesc& matchDesc, Board& board, VoidDelegate done) const;

    int GetColSize() const { return colSize; }
    int GetRowSize() const { return rowSize; }
    unsigned GetMatchValue() const { return matchValue; }

    std::string name;
    unsigned matchValue;
    int colSize;
    int rowSize;
    bool matchCreatesSpecialItem = false;

private:
    // One turn of the shape, as steps from the anchor.
    struct Layout {
        std::string xform;
        CellList steps;
        std::optional<Cell> specialStep;
    };

    Layout LayOut(const std::vector<std::string>& shape, const std::string& xform) const;
    static bool Fits(const Layout& layout, Cell anchor, const IBoardProxy& view);

    std::vector<Layout> layouts;
};

} // namespace flonk
