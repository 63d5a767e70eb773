#pragma once

#include <map>
#include <string>
#include <vector>

#include "hub/levels/LevelData.h"

namespace flonk {

class Board;

// A board in text: rows from the top, cells parted by blanks.
//
//     r o y g b p    plain items            .  an empty cell
//     r- r| r+ rx    hzap vzap hvzap dzap   #  a blocker spot
//     r* r@ S        azap tzap szap         :  a pass-through spot
//     $              a star                 _  filler, in a pattern of orange, yellow and purple that offers no move
//
// A legend adds signs for other kinds: {{"B", {"breakdownblocker", "", R"({"stageCount":2})"}}}.
using BoardPicture = std::vector<std::string>;

struct PictureItem {
    std::string flavor;
    std::string color;
    std::string extra;
};
using PictureLegend = std::map<std::string, PictureItem>;

// The level has 20 moves, a score goal far out of reach, and no emitters: clear `emitterSpecs` to have it refilled.
LevelData LevelFromPicture(const BoardPicture& picture, const PictureLegend& legend = {});

// The live board, with single blanks. Filler colours show as "_" unless they are asked for, and an item that has no
// sign shows as its flavour.
BoardPicture PictureOf(const Board& board, const PictureLegend& legend = {}, bool showFillerColors = false);

// A grill, for `spotSpecs`. A swivel grill starts as "cascade" or "nocascade".
SpotSpec GrillSpec(int col, int row, const std::string& flavor, unsigned stageCount, const std::string& start = "");

// A ring of shifter records through these cells, for `shifterSpecs`: {col, row, flavor} each.
struct ShifterTile {
    int col;
    int row;
    std::string flavor;
};
std::vector<ShifterSpec> ShifterRing(const std::vector<ShifterTile>& tiles);

} // namespace flonk
