/*
 * Turns a level number into the list of brick cells for that level. The layouts are drawn as text
 * in two tables, one for the upper wall and one for the lower, and GetBrickLayout cuts the same
 * block of columns out of both.
 */
#include "arcade/pong/BrickLayouts.h"

#include <string_view>

namespace flonk {
namespace {

// The nine layouts stand side by side. The rows between the two walls are always empty.
constexpr std::string_view topWalls[] = {
    "XXXXXXXXXX XXXX..XXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XXXX..XXXX XXXXXXXXXX X.X.XX.X.X XX.XXX.XXX XX...XX..X XX.XXX...X XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XXX....XXX XXXXXXXXXX X.X.XX.X.X XX.XXX.XXX XXX.XXXX.X X...XX...X XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XX......XX .XXXXX..XX XXXXXXXXXX XX..X..XXX XXX.XXXX.X X...XXX.XX ..XX..XX..",
    ".......... XXXX..XXXX XXXXXXXXXX ..XXX....X .XXX..XXX. X...X...X. XX...XX..X XXXXXXXXXX ..XX..XX..",
    ".......... .......... .......... .......... .......... X.......X. XX...XX..X .......... ..........",
};
// The last line here is the lowest row of the whole grid. A block must keep its place across the
// line in both tables, since the two walls of a layout are found by the same offset.
constexpr std::string_view bottomWalls[] = {
    ".......... .......... .......... .......... .......... .X.......X X..XX...XX .......... ..........",
    ".......... XXXX..XXXX XXXXXXXXXX X.....XX.. .XXX..XXX. .X...X...X X..XX...XX XXXXXXXXXX XX..XX..XX",
    "XXXXXXXXXX XXXX..XXXX XX......XX XX...XXXX. XXXXXXXXXX XXX..X..XX X.XXXX.XXX X...XXX.XX XX..XX..XX",
    "XXXXXXXXXX XXXX..XXXX XXX....XXX XXXXXXXXXX X.X.XX.X.X XXX.XXX.XX X.XXXX.XXX X...XX...X XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XXXX..XXXX XXXXXXXXXX X.X.XX.X.X XXX.XXX.XX X..XX...XX XX.XXX...X XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX",
    "XXXXXXXXXX XXXX..XXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX XXXXXXXXXX",
};

} // namespace

CellList GetBrickLayout(int levelNumber) {
    // Levels count from 1 and blocks from 0. A number out of range, such as 0, gets the first
    // layout.
    const int layout = levelNumber >= 1 && levelNumber <= brickLayoutCount ? levelNumber - 1 : 0;
    CellList bricks;
    const auto addWall = [&](const auto& wall, int row) {
        for (const std::string_view line : wall) {
            // Each block is followed by one space, hence the extra 1 in the step. With blocks ten
            // wide, level 3 has layout 2 and starts at character 22. Anything but an X leaves the
            // cell empty.
            for (int col = 0; col < brickCols; ++col)
                if (line[layout * (brickCols + 1) + col] == 'X')
                    bricks.push_back({col, row});
            ++row;
        }
    };
    addWall(topWalls, 0);
    // Counted up from the bottom, so that the seven lines end on row brickRows - 1. The grid needs
    // at least 14 rows, or the two walls would overlap and some cells would be listed twice.
    addWall(bottomWalls, brickRows - static_cast<int>(std::size(bottomWalls)));
    return bricks;
}

} // namespace flonk
