/*
 * Picks moves for automatic play, each bot by a rule of its own. GetNextMove lists the valid
 * moves, lets the bot choose one and labels it as a swap or a combination. The bots keep no state
 * between moves.
 */
#include "sim/bots/TestBot.h"

#include <limits>

#include "board/Board.h"
#include "board/moves/Zapbot.h"
#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "sim/BoardSim.h"

namespace flonk {
namespace {

using Moves = std::vector<SpotPair>;

class TestBotFirstMove : public TestBot {
public:
    TestBotFirstMove() : TestBot("firstmove") {}
    SpotPair Choose(Board&, const Moves& moves) const override { return moves.front(); }
};

// Plays low, where a move stirs up the most.
class TestBotLowestMove : public TestBot {
public:
    TestBotLowestMove() : TestBot("lowestmove") {}
    SpotPair Choose(Board&, const Moves& moves) const override {
        // A move counts by the lower of its two rows, so one between rows 4 and 5 counts as 4. Of
        // equals, the first is taken.
        return std::ranges::min(moves, {},
                                [](const SpotPair& move) { return std::min(move.sourceRow, move.targetRow); });
    }
};

class TestBotRandomMove : public TestBot {
public:
    TestBotRandomMove() : TestBot("randommove") {}
    SpotPair Choose(Board&, const Moves& moves) const override { return Random::Pick(moves); }
};

// Plays what the look-ahead values most, even when that is less than nothing.
class TestBotMostValuableMove : public TestBot {
public:
    TestBotMostValuableMove() : TestBot("bestmove") {}

    SpotPair Choose(Board& board, const Moves& moves) const override {
        // Real time, so the limit holds at any game speed.
        const double deadline = Time::Real() + thinkingTime;
        BoardSim sim(board, {}, maxSimIters, maxSimTime, false);
        SpotPair best;
        // Starting from zero would leave best unset when every move is worth less than nothing.
        float bestValue = std::numeric_limits<float>::lowest();
        for (const SpotPair& move : moves) {
            // A tie keeps the earlier move.
            if (const float value = sim.SimMoveValue(move); value > bestValue) {
                bestValue = value;
                best = move;
            }
            // Checked after a move has been valued, so at least one is weighed however slow the
            // simulation is. When time runs out, the best so far is played.
            if (Time::IsRealReached(deadline))
                break;
        }
        return best;
    }

private:
    // The limit for the whole choice. The two below go to the simulation.
    static constexpr double thinkingTime = 0.5;
    static constexpr int maxSimIters = 4;
    static constexpr float maxSimTime = 0.05f;
};

} // namespace

MoveDesc TestBot::GetNextMove(Board& board) const {
    const Moves validMoves = board.GetAllValidMoves();
    // The empty flavour tells the caller that there is no move.
    if (validMoves.empty())
        return {};
    const SpotPair move = Choose(board, validMoves);
    // Told from the board as it stands, before the move is played.
    return {Zapbot::IsCombination(board, move) ? "combine" : "swap", move};
}

std::vector<std::unique_ptr<TestBot>> TestBot::MakeAll() {
    std::vector<std::unique_ptr<TestBot>> bots;
    bots.push_back(std::make_unique<TestBotFirstMove>());
    bots.push_back(std::make_unique<TestBotLowestMove>());
    bots.push_back(std::make_unique<TestBotRandomMove>());
    bots.push_back(std::make_unique<TestBotMostValuableMove>());
    return bots;
}

} // namespace flonk
