#pragma once

#include "board/Board.h"
#include "board/Spot.h"
#include "driver/BoardCommands.h"
#include "driver/FixedLevelHost.h"
#include "items/Item.h"
#include "support/GameTest.h"
#include "support/LevelPicture.h"

namespace flonk {

// A board without screens, built from a picture and played through the real pointer:
//
//     Start({"_ r _",
//            "r g r"});
//     Play({1, 1}, {1, 0});
//     EXPECT_EQ(Picture(), (BoardPicture{". . .", "_ g _"}));
//
// A board that has no valid move shuffles itself after two idle seconds, unless `rules.canSwapWithoutMatch` is set.
class BoardTest : public GameTest {
protected:
    BoardTest();

    // Builds the level in a fresh scene. Its first cascade has begun, unless the rules say otherwise.
    void Build(const LevelData& level);

    // Builds the level and lets it settle.
    void Start(const LevelData& level);
    void Start(const BoardPicture& picture) { Start(LevelFromPicture(picture, legend)); }
    void Start(std::initializer_list<const char*> rows) { Start(BoardPicture(rows.begin(), rows.end())); }

    // Each of these lets the board settle afterwards. BoardDriver has the single steps.
    void Play(Cell from, Cell to);
    void Zap(Cell cell);
    void Settle() { BoardDriver::Settle(); }

    // The end-of-turn step, as if a move had just been made.
    void PassTurn();

    BoardPicture Picture() const { return PictureOf(*board, legend); }
    Ref<Spot> SpotAt(int col, int row) const { return board->GetSpot(col, row); }
    template <class Kind = Item>
    Ref<Kind> ItemAt(int col, int row) const {
        return board->GetSpotItem(col, row).As<Kind>();
    }

    FixedLevelHost::Rules rules;
    PictureLegend legend;
    Ref<Board> board;
};

} // namespace flonk
