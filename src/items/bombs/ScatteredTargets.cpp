/*
 * Sorts the eligible items into overlapping halves of the board in one pass, draws one from each
 * half, then tops up from the whole board.
 */
#include "items/bombs/ScatteredTargets.h"

#include "board/Board.h"
#include "engine/base/Random.h"

namespace flonk {
namespace {

using Items = std::vector<Ref<Item>>;

constexpr std::size_t targetCount = 5;

void AddZapTargetFromList(Items& candidates, Items& targets) {
    // An item already drawn through another half is thrown away and the draw repeated, so a half
    // may run out and add nothing.
    while (!candidates.empty())
        if (const Ref<Item> item = Random::Take(candidates); std::ranges::count(targets, item) == 0)
            return targets.push_back(item);
}

} // namespace

Items DrawScatteredTargets(const Item& source, bool (*isEligible)(const Item&)) {
    const Board& board = *source.board;
    Items upper, lower, left, right;
    for (int col = 0; col < board.GetBoardCols(); ++col) {
        for (int row = 0; row < board.GetBoardRows(); ++row) {
            const Ref<Item> item = board.GetSpotItem(col, row);
            if (!item || Cell{col, row} == source.GetCell() || !isEligible(*item))
                continue;
            (row >= board.GetBoardRows() / 2 ? upper : lower).push_back(item);
            (col < board.GetBoardCols() / 2 ? left : right).push_back(item);
        }
    }

    Items targets;
    for (Items* half : {&upper, &lower, &left, &right})
        AddZapTargetFromList(*half, targets);
    // Left and right together cover the board, so upper and lower are not needed again.
    right.insert(right.end(), left.begin(), left.end());
    while (targets.size() < targetCount && !right.empty())
        AddZapTargetFromList(right, targets);
    return targets;
}

} // namespace flonk
