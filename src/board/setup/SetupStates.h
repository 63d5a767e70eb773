#pragma once

#include <map>
#include <string>

#include "board/Board.h"
#include "board/Grid.h"

namespace flonk {

// The level as it was built: its grid of spots, the master board of its items, and its colours.

struct GridState {
    Grid<Ref<Spot>> boardSpots;
    Grid<Ref<Item>> masterBoard;
    Ref<Node> boardPanel;
};

struct ColorState {
    Board::Colors itemColors;
    std::map<std::string, std::string> itemColorScrambleMap;
};

} // namespace flonk
