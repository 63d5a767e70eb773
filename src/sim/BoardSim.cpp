/*
 * Plays a candidate out on a working copy of the board and boils the outcome down to one number
 * for comparing candidates. The constructor reads the side's open goals once. After a Reset, a
 * swap, combination or zap sets things going, SimCycle runs rounds of zapping, falling and
 * matching until the board rests or a limit is hit, and GetCurrSimValue weighs the tally against
 * the goals. The list of cells to zap is the hand-over between these steps: a candidate fills it
 * and the zap phase uses it up. SimShuffle runs no cycle; it deals items out and checks for a
 * valid move.
 */
#include "sim/BoardSim.h"

#include "board/Board.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "hub/levels/LevelData.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/Item.h"
#include "sim/BoardSimMatchZapHelper.h"
#include "sim/BoardSimState.h"

namespace flonk {
namespace {

// What one goal item is worth in the points of zap items left on the board, and in plain points.
constexpr float createdItemScorePerGoal = 50000;
// Scores of 25000 make 0.5 as points of leftover zap items, but 0.025 as plain points.
constexpr float tieBreakScorePerGoal = 1000000;

} // namespace

// The goals are not read again, so a goal reached later calls for a new BoardSim.
BoardSim::BoardSim(Board& board, const CellList& excludeItemSpotList, int maxSimIters, float maxSimTime,
                   bool isOpponent)
    : board(board), maxSimIters(maxSimIters), maxSimTime(maxSimTime),
      currBoardSimState(std::make_unique<BoardSimState>(board, excludeItemSpotList, isOpponent)) {
    CollectGoals(isOpponent);
}

// Defined here because the header only declares BoardSimState, and a unique_ptr needs the full
// type to delete it.
BoardSim::~BoardSim() = default;

void BoardSim::CollectGoals(bool isOpponent) {
    std::vector<std::string_view> seen;
    for (const LevelGoalSpec& goal : board.GetLevelGoalList()) {
        const bool isReached = isOpponent ? board.IsOpponentLevelGoalReached(goal) : board.IsLevelGoalReached(goal);
        // A reached goal is skipped before its flavour is noted, so a second, open goal of that
        // flavour still counts. Of two open score goals, the first sets the amount.
        if (isReached || std::ranges::count(seen, goal.flavor) > 0)
            continue;
        seen.push_back(goal.flavor);

        // A flavour not named in this chain is taken for that of an item, and valued by how many
        // of them are zapped.
        if (goal.flavor == "score")
            goals.score =
                isOpponent ? board.GetOpponentLevelGoalRemainingCount(goal) : board.GetLevelGoalRemainingCount(goal);
        else if (goal.flavor == "zapspots")
            (board.IsVersusLevel() ? goals.zapSpotsVersus : goals.zapSpots) = true;
        else if (goal.flavor == "trackcar")
            (board.IsTrackCarRaceLevel() ? goals.trackCarsVersus : goals.trackCars) = true;
        else if (goal.flavor == "staritem")
            goals.dropItems = true;
        else
            goals.items.push_back(goal.flavor);
    }
}

void BoardSim::Reset() {
    currBoardSimState->Reset();
    // A run cut off by the clock can leave cells in this list, which would go off in the next
    // candidate. The override list is kept, so its getter still answers after a Reset.
    zapPosList.clear();
}

void BoardSim::CleanUp() {
    currBoardSimState->DestroyCreatedItems();
}

void BoardSim::SimSwapItems(int sourceCol, int sourceRow, int targetCol, int targetRow) {
    currBoardSimState->SwapItems({sourceCol, sourceRow}, {targetCol, targetRow});
    // A swap puts nothing in the zap list, so matching has to come before the first round.
    SimCycle(true);
}

void BoardSim::SimCombineItems(int sourceCol, int sourceRow, int targetCol, int targetRow) {
    BoardSimState& state = *currBoardSimState;
    const Cell source{sourceCol, sourceRow};
    const Cell target{targetCol, targetRow};
    const Ref<Item> sourceItem = state.GetSpotItem(source);
    const Ref<Item> targetItem = state.GetSpotItem(target);
    if (!sourceItem || !targetItem)
        return;

    state.AddScore(ItemThemeManager::GetItemZapCombineScoreValue(sourceItem->flavor, targetItem->flavor));
    // Either item may be the one that acts, the source being asked first. The centre is the target
    // both ways.
    if (sourceItem->CanCombineWithItem(targetItem))
        CollectCombination(*sourceItem, *targetItem, *targetItem);
    else if (targetItem->CanCombineWithItem(sourceItem))
        CollectCombination(*targetItem, *sourceItem, *targetItem);

    // The source is zapped at once. The target is too if there is a pattern to follow; otherwise
    // it becomes the whole list, so that the cycle has something to start from.
    state.BasicZap(source);
    if (zapPosList.empty())
        zapPosList = {target};
    else
        state.BasicZap(target);
    SimCycle(false);
}

// The acting item reports its pattern to the collector. An empty pattern leads to the special
// cases, which may leave the list empty too; SimCombineItems then falls back on the target alone.
void BoardSim::CollectCombination(Item& acting, const Item& other, Item& centre) {
    const BoardSimMatchZapHelper view(*currBoardSimState);
    MultiZapManager collector(view, &centre);
    acting.SimCombineWithItem(other.flavor, collector);
    zapPosList = collector.GetItemPosList();
    if (zapPosList.empty())
        SimPreCombineSpecialCaseItems(acting.flavor, other.flavor, other.GetColor());
}

// The combinations that make new zap items, which no pattern of cells can tell.
void BoardSim::SimPreCombineSpecialCaseItems(const std::string& actingFlavor, const std::string& otherFlavor,
                                             const std::string& otherColor) {
    BoardSimState& state = *currBoardSimState;
    if (actingFlavor == "tzap") {
        // The cell is picked at random, so the same combination can get a different value on
        // another run.
        if (const CellList cells = GetPlainestItemPosList(); !cells.empty())
            PlantZapItems({Random::Pick(cells)}, otherFlavor, otherColor);
        return;
    }
    if (actingFlavor != "szap") {
        Log("BoardSim.SimItemCombine doesn't support combining {} + {}, defaulting to simple zap", actingFlavor,
            otherFlavor);
        return;
    }

    const CellList cellsOfColor = state.GetMatchablePlayerItemPosList("symbol", otherColor);
    if (otherFlavor == "symbol") {
        zapPosList = cellsOfColor;
    } else if (otherFlavor == "tzap") {
        for (const Cell cell : cellsOfColor) {
            state.BasicZap(cell);
            state.AddScore(ItemThemeManager::GetZapCombineScoreValue("tzap"));
        }
        // The cells are looked up after the zaps above, so the list reflects what those left
        // behind.
        PlantZapItems(GetPlainestItemPosList(), otherFlavor, otherColor);
    } else {
        // With six symbols of the colour on the board, six items of the other flavour are planted.
        PlantZapItems(cellsOfColor, otherFlavor, otherColor);
    }
}

void BoardSim::PlantZapItems(const CellList& cells, const std::string& flavor, const std::string& color) {
    for (const Cell cell : cells)
        currBoardSimState->SimCreateItem(cell, flavor, color, false);
    // The planted cells are what the first round zaps.
    zapPosList = cells;
}

CellList BoardSim::GetPlainestItemPosList() const {
    const CellList plain = currBoardSimState->GetMatchablePlayerItemPosList("symbol", "");
    return plain.empty() ? currBoardSimState->GetMatchablePlayerItemPosList("", "") : plain;
}

void BoardSim::SimItemZap(int col, int row, const std::string& overrideItemFlavor,
                          const std::string& overrideItemColor) {
    BoardSimState& state = *currBoardSimState;
    const Cell cell{col, row};
    // An override needs both flavour and colour. With just one of them, the cell's own item is
    // zapped instead.
    if (overrideItemFlavor.empty() || overrideItemColor.empty()) {
        if (!state.GetSpotItem(cell))
            return;
        zapPosList = {cell};
    } else {
        // Cleared first, so that a failed creation leaves an empty list and not the cells of an
        // earlier override.
        overrideItemZapPosList.clear();
        const Ref<Item> item = state.SimCreateItem(cell, overrideItemFlavor, overrideItemColor, true);
        if (!item)
            return;
        const BoardSimMatchZapHelper view(state);
        MultiZapManager collector(view, item);
        item->SimZap(collector);
        zapPosList = collector.GetItemPosList();
        zapPosList.push_back(cell);
        overrideItemZapPosList = zapPosList;
    }
    SimCycle(false);
}

std::optional<std::vector<SpotPair>> BoardSim::SimShuffle(const CellList& cells) {
    CellList remaining = cells;
    std::vector<SpotPair> moves;
    for (const Cell source : cells) {
        // Each target leaves the pool when drawn, so no two items land on one cell. For cells A, B
        // and C, drawing B, A, C gives the moves A to B and B to A, and C stays put.
        const Cell target = Random::Take(remaining);
        if (target == source)
            continue;
        moves.push_back({source.col, source.row, target.col, target.row});
        // Takes the item from the snapshot, so B to A still moves B's first item after A has been
        // placed on B. This relies on a Reset beforehand, since cells that stay put are not
        // written.
        currBoardSimState->PlaceSnapshotItem(source, target);
    }
    return currBoardSimState->AnyValidMoves() ? std::optional(std::move(moves)) : std::nullopt;
}

void BoardSim::SimCycle(bool preMatch) {
    BoardSimState& state = *currBoardSimState;
    // Each candidate gets the full time. The clock is looked at between steps, so a long step can
    // overrun it.
    const double deadline = Time::Real() + maxSimTime;
    if (preMatch)
        state.SimMatchAll();

    for (int round = 0; round < maxSimIters; ++round) {
        const bool zapped = SimZapPhase(deadline);
        if (Time::IsRealReached(deadline))
            return;
        const bool cascaded = state.SimCascadeAll();
        if (Time::IsRealReached(deadline))
            return;
        // Matches are sought only after something fell, and a shifter level shifts only in a round
        // without a match.
        const bool matched = cascaded && state.SimMatchAll();
        if (!matched && board.IsShifterLevel())
            state.SimShift();
        // A match implies a cascade, so it needs no test of its own here.
        if (!(zapped || cascaded) || Time::IsRealReached(deadline))
            return;
    }
}

// Zaps wave after wave, and says whether there was any.
bool BoardSim::SimZapPhase(double deadline) {
    BoardSimState& state = *currBoardSimState;
    if (zapPosList.empty())
        zapPosList = state.TakeDelayedZapPosList();
    // Noted now, because the loop empties the list.
    const bool anyZap = !zapPosList.empty();

    state.BeginPhase();
    while (!zapPosList.empty()) {
        for (const Cell cell : zapPosList)
            state.Zap(cell);
        if (Time::IsRealReached(deadline))
            break;
        // Cells set off by this wave make up the next one.
        zapPosList = state.TakeDelayedZapPosList();
    }
    state.BeginPhase(); // the matches that follow may set the same pieces off again
    return anyZap;
}

// Does its own Reset, so moves can be valued one after another in any order.
float BoardSim::SimMoveValue(const SpotPair& move) {
    Reset();
    if (board.SpotsCanCombineItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow))
        SimCombineItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow);
    else
        SimSwapItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow);
    return GetCurrSimValue();
}

float BoardSim::GetCurrSimValue() const {
    const SimTally& tally = currBoardSimState->GetTally();
    const float score = static_cast<float>(tally.totalScore);

    // With 20000 points to go, 5000 scored give 0.25. The share is not capped, and zero means that
    // there is no open score goal, which also avoids a division by zero.
    float value = goals.score ? score / goals.score : 0;
    if (goals.zapSpots || goals.zapSpotsVersus)
        value += tally.totalSpotsZapped + (goals.zapSpotsVersus ? tally.totalVersusSpotsZapped : 0);
    if (goals.dropItems)
        value += tally.totalItemsDropped;
    // An advance counts double: two advances against one of the other side's make 3 on a race
    // level, and 4 elsewhere.
    if (goals.trackCars || goals.trackCarsVersus)
        value += 2.0f * tally.totalTrackCarsAdvanced - (goals.trackCarsVersus ? tally.totalVersusTrackCarsAdvanced : 0);
    for (const std::string& flavor : goals.items)
        value += currBoardSimState->GetZapCount(flavor);

    // In a fight for spots, a zap item that is left standing is a gift to the other side.
    value += (goals.zapSpotsVersus ? -tally.createdItemScore : tally.createdItemScore) / createdItemScorePerGoal;
    // Only an exact zero falls back on the score, so a harmful move keeps its negative value. A
    // score of 3000 then gives 0.003, enough to rank moves that do nothing for the goals.
    return value != 0 ? value : score / tieBreakScorePerGoal;
}

} // namespace flonk
