/*
 * Checks what a match earns: its score, which special item it makes and in which cell that item
 * lands. The first test goes through the shapes by calling MatchAll on a board that stands still,
 * and the others show what moves the item from its usual cell: the player's drag, or a grill that
 * keeps a piece in place. GetSpecialItemZapList gives the cells where special items now lie.
 */
#include "board/match/MatchTemplateManager.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using MatchTemplateTest = BoardTest;

TEST_F(MatchTemplateTest, EachShapeLeavesItsItemInItsOwnCell) {
    // Cells are column and row, with row 0 at the bottom, while pictures are written from the top.
    // The corner of r r r over two lines of r # # is therefore {0, 2}. A line of four has no
    // middle, and its item lands in the second cell from the left or from the top. The last
    // picture has no three in line and earns nothing.
    const struct {
        BoardPicture picture;
        unsigned score;
        std::string flavor;
        Cell cell;
    } shapes[] = {
        {{"r r r r r"}, 5000, "szap", {2, 0}},
        {{"r", "r", "r", "r", "r"}, 5000, "szap", {0, 2}},
        {{"r r r", "r # #", "r # #"}, 4000, "azap", {0, 2}},
        {{"r r r", "# # r", "# # r"}, 4000, "azap", {2, 2}},
        {{"# # r", "# # r", "r r r"}, 4000, "azap", {2, 0}},
        {{"r # #", "r # #", "r r r"}, 4000, "azap", {0, 0}},
        {{"r # #", "r r r", "r # #"}, 4000, "azap", {0, 1}},
        {{"r r r", "# r #", "# r #"}, 4000, "azap", {1, 2}},
        {{"# # r", "r r r", "# # r"}, 4000, "azap", {2, 1}},
        {{"# r #", "# r #", "r r r"}, 4000, "azap", {1, 0}},
        {{"# r #", "r r r", "# r #"}, 4000, "hvzap", {1, 1}},
        {{"r r r r"}, 3000, "vzap", {1, 0}},
        {{"r", "r", "r", "r"}, 3000, "hzap", {0, 2}},
        {{"r r", "r r"}, 2000, "tzap", {1, 1}},
        {{"r r r"}, 1000, "", {}},
        {{"r", "r", "r"}, 1000, "", {}},
        {{"r r g r", "g # r r"}, 0, "", {}},
    };
    // Without a first cascade the pieces stay as drawn until MatchAll is called, so the score is
    // that of one match alone.
    rules.cascadeOnFirstUpdate = false;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::PrintToString(shape.picture));
        Build(LevelFromPicture(shape.picture));
        bool isDone = false;
        board->MatchAll([&] { isDone = true; });
        ASSERT_TRUE(RunUntil([&] { return isDone; }));

        EXPECT_EQ(board->GetScore(), shape.score);
        ASSERT_EQ(board->GetSpecialItemZapList(), shape.flavor.empty() ? CellList{} : CellList{shape.cell});
        if (!shape.flavor.empty()) {
            EXPECT_EQ(board->GetSpotItem(shape.cell)->flavor, shape.flavor);
            // An szap comes out white whatever the colour of its match; the other items keep the
            // red.
            EXPECT_EQ(board->GetSpotItem(shape.cell)->color, shape.flavor == "szap" ? "white" : "red");
        }
    }
}

TEST_F(MatchTemplateTest, TheItemGoesWhereThePlayerDragged) {
    Start({"# # r #", "r r g r"});
    // The drag completes r r r r in the bottom row. Left to itself the item would go to column 1,
    // as in the table above, but the red piece was dragged into column 2.
    Play({2, 1}, {2, 0});
    EXPECT_EQ(board->GetSpecialItemZapList(), (CellList{{2, 0}}));
}

TEST_F(MatchTemplateTest, TheItemAvoidsACellThatKeepsItsOwn) {
    LevelData level = LevelFromPicture({"r r r r"});
    // The grill sits on column 1, the usual cell for a line of four. That cell keeps its symbol,
    // and the item is still made in another one.
    level.spotSpecs.push_back(GrillSpec(1, 0, "grillnocascade", 5));
    Start(level);
    EXPECT_EQ(ItemAt(1, 0)->flavor, "symbol");
    EXPECT_EQ(board->GetSpecialItemZapList().size(), 1u);
}

// A match whose pieces all outlive their zap, here kept by their grills, leaves no cell for the zap item that it
// earns: it earns none, and says so.
TEST_F(MatchTemplateTest, AMatchThatLeavesNoRoomEarnsNoItemAndSaysSo) {
    LevelData level = LevelFromPicture({"r r r r"});
    for (int col = 0; col < 4; ++col)
        level.spotSpecs.push_back(GrillSpec(col, 0, "grillnocascade", 5));
    rules.cascadeOnFirstUpdate = false;
    Build(level);
    ExpectProblem("***MatchTemplate.ExecuteMatch horiz4 found nowhere to put its special item so skipping it ");
    bool isDone = false;
    // MatchAll must still report done when the item is skipped, or the wait below would run out.
    board->MatchAll([&] { isDone = true; });
    ASSERT_TRUE(RunUntil([&] { return isDone; }));
    EXPECT_EQ(board->GetSpecialItemZapList(), CellList{});
    EXPECT_EQ(Picture(), (BoardPicture{"r r r r"}));
}

} // namespace
} // namespace flonk
