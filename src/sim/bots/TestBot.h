#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/SpotPair.h"

namespace flonk {

class Board;

struct MoveDesc {
    std::string flavor; // "swap", "combine", or empty for no move
    SpotPair spotPair;
};

// A way of choosing moves, for trying out how hard a level is. It only reads the board.
class TestBot {
public:
    explicit TestBot(std::string botName) : botName(std::move(botName)) {}
    virtual ~TestBot() = default;

    MoveDesc GetNextMove(Board& board) const;

    // "firstmove", "lowestmove", "randommove" and "bestmove", in that order.
    static std::vector<std::unique_ptr<TestBot>> MakeAll();

    const std::string botName;

protected:
    // There is at least one move.
    virtual SpotPair Choose(Board& board, const std::vector<SpotPair>& validMoves) const = 0;
};

} // namespace flonk
