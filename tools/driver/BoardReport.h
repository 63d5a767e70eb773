#pragma once

#include <string>

namespace flonk {

class Board;

// The JSON object that the `board` command answers with.
std::string ReportBoard(const Board& board, const std::string& result);

} // namespace flonk
