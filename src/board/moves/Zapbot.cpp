/*
 * Picks the computer opponent's move from a list of valid ones. The skill level routes the choice
 * to a random pick, a scan for moves that serve open goals, or a timed simulation of the moves.
 * The scan settles for the first move that qualifies, while the simulation compares values and may
 * turn them all down. Nothing is remembered here between calls.
 */
#include "board/moves/Zapbot.h"

#include <set>

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "items/Item.h"
#include "sim/BoardSim.h"

namespace flonk::Zapbot {
namespace {

constexpr double maxThinkingSeconds = 1;

using Goals = std::set<std::string>;

Goals FindOpenGoals(const Board& board) {
    Goals goals;
    for (const std::string& flavor : board.GetLevelGoalFlavorList())
        if (flavor != "score" && !board.IsOpponentLevelGoalReached(flavor))
            goals.insert(flavor);
    return goals;
}

bool HoldsGoalItem(const Board& board, Cell cell, const Goals& goals) {
    const Ref<Item> item = board.GetSpotItem(cell);
    return item && (goals.contains(item->GetColor()) ||
                    goals.contains(Board::GetItemZapMapKey(item->flavor, item->GetColor())));
}

bool ServesGoal(const Board& board, Cell cell, const Goals& goals) {
    if (goals.contains("zapspots") && !board.GetSpot(cell)->IsOppZapped())
        return true;
    return HoldsGoalItem(board, cell, goals) ||
           std::ranges::any_of(sideSteps, [&](Cell step) { return HoldsGoalItem(board, cell + step, goals); });
}

} // namespace

bool IsCombination(const Board& board, const SpotPair& move) {
    return board.SpotsCanCombineItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow);
}

std::optional<SpotPair> ChooseMove(Board& board, const std::vector<SpotPair>& moves, const std::string& skillLevel) {
    if (skillLevel == "easy")
        return Random::Pick(moves);
    // The draw is 0, 1 or 2: a medium opponent goes by goals on 1 and 2, and on 0 falls through to
    // the look-ahead like a hard one.
    if (skillLevel == "medium" && Random::Int(0, 3) != 0)
        return ChooseByGoals(board, moves);
    return ChooseByLookAhead(board, moves);
}

SpotPair ChooseByGoals(const Board& board, const std::vector<SpotPair>& moves) {
    const Goals goals = FindOpenGoals(board);
    for (const SpotPair& move : moves)
        if (IsCombination(board, move) || ServesGoal(board, move.Source(), goals) ||
            ServesGoal(board, move.Target(), goals))
            return move;
    // The list must not be empty here; among equal rows the earliest move wins.
    return *std::ranges::min_element(moves, {}, &SpotPair::sourceRow);
}

std::optional<SpotPair> ChooseByLookAhead(Board& board, const std::vector<SpotPair>& moves) {
    const double deadline = Time::Real() + maxThinkingSeconds;
    BoardSim sim(board, {}, 4, 0.1f, true);
    std::optional<SpotPair> bestMove;
    float bestValue = -1;

    for (const SpotPair& move : moves) {
        if (!board.GetSpotItem(move.Source()) || !board.GetSpotItem(move.Target()))
            continue;
        if (const float value = sim.SimMoveValue(move); value > bestValue) {
            bestValue = value;
            bestMove = move;
        }
        // The clock is read after a simulation, so the first move that has both its items gets a
        // value even if it overruns the limit.
        if (Time::IsRealReached(deadline))
            break;
    }
    // Values of -0.5 and then -0.2 both beat the starting -1, yet the best stays below 0 and no
    // move is returned.
    return bestValue >= 0 ? bestMove : std::nullopt;
}

} // namespace flonk::Zapbot
