#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/SpotPair.h"

namespace flonk {

class Board;

// How the computer opponent chooses among the valid moves, of which there must be at least one.
namespace Zapbot {

// "easy" plays at random, "hard" looks ahead, and "medium" looks ahead in one turn of three. None means that every
// move would help the player more than the zapbot.
std::optional<SpotPair> ChooseMove(Board& board, const std::vector<SpotPair>& moves, const std::string& skillLevel);

// The first move that combines, or that touches something which the zapbot still needs; otherwise the lowest.
SpotPair ChooseByGoals(const Board& board, const std::vector<SpotPair>& moves);

std::optional<SpotPair> ChooseByLookAhead(Board& board, const std::vector<SpotPair>& moves);

bool IsCombination(const Board& board, const SpotPair& move);

} // namespace Zapbot
} // namespace flonk
