#include "board/Board.h"
#include "board/match/MatchTemplateManager.h"
#include "items/Item.h"
#include "sim/BoardSimMatchZapHelper.h"
#include "sim/BoardSimState.h"

namespace flonk {

// Every match is made of lines of three and squares of four, so only the region around those needs the templates.
std::optional<BoardSimState::Region> BoardSimState::QuickMatchCheck() const {
    std::optional<Region> region;
    const auto include = [&](Cell min, Cell max) {
        const Region old = region.value_or(Region{min, max});
        region = {{std::min(old.min.col, min.col), std::min(old.min.row, min.row)},
                  {std::max(old.max.col, max.col), std::max(old.max.row, max.row)}};
    };

    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 0; row < GetBoardRows(); ++row) {
            const SimPiece* piece = simSpots[{col, row}].piece;
            if (!piece || piece->matchColor == 0)
                continue;
            const auto matches = [&](int right, int above) {
                const SimPiece* other = PieceAt({col + right, row + above});
                return other && other->matchColor == piece->matchColor;
            };
            const bool startsRow = matches(1, 0);
            const bool startsColumn = matches(0, 1);
            if (startsRow && matches(2, 0))
                include({col, row}, {col + 2, row});
            if (startsColumn && matches(0, 2))
                include({col, row}, {col, row + 2});
            if (startsRow && startsColumn && matches(1, 1))
                include({col, row}, {col + 1, row + 1});
        }
    }
    return region;
}

bool BoardSimState::SimMatchAll() {
    const auto region = QuickMatchCheck();
    if (!region)
        return false;

    BoardSimMatchZapHelper view(*this);
    bool anyMatch = false;
    for (const MatchTemplate& matchTemplate : board.GetMatchTemplateManager().GetMatchTemplateList()) {
        for (int row = region->max.row; row - matchTemplate.rowSize + 1 >= region->min.row; --row) {
            for (int col = region->min.col; col + matchTemplate.colSize - 1 <= region->max.col; ++col) {
                const MatchDesc match = matchTemplate.EvalMatch(col, row, view);
                if (!match.matched)
                    continue;
                anyMatch = true;
                view.MarkMatched(match.matchPosList);
                SimExecuteMatch(matchTemplate, match);
            }
        }
    }
    return anyMatch;
}

void BoardSimState::SimExecuteMatch(const MatchTemplate& matchTemplate, const MatchDesc& match) {
    const Ref<Item> firstItem = GetSpotItem(match.matchPosList.front());
    tally.totalScore += matchTemplate.matchValue;
    for (const Cell cell : match.matchPosList)
        Zap(cell);
    SimNotifyMatchListeners(match.matchPosList);

    if (matchTemplate.matchCreatesSpecialItem) {
        const std::string flavor = MatchTemplateManager::GetSpecialItemFlavorFromMatchTemplateName(matchTemplate.name);
        SimCreateItem(match.defaultSpecialItemPos, flavor, flavor == "szap" ? "white" : firstItem->GetColor(), false);
    }
}

} // namespace flonk
