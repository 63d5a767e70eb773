/*
 * Shrinks and regrows an eight by eight level and checks what stays, what moves with the edge,
 * what is kept aside until it fits again and what is lost. The resizer works on the level in place
 * and carries what it set aside from one call to the next, so the order of the Resize calls within
 * a test is part of what is tested. Tests also edit the level between calls, to block or free the
 * way back.
 */
#include "editor/level/LevelResizer.h"

#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "support/EngineTest.h"
#include "support/LevelPicture.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LevelResizerTest : public EngineTest {
protected:
    void Resize(int cols, int rows) { resizer.Resize(cols, rows, rememberedDropCols); }

    LevelData level{.boardCols = 8, .boardRows = 8};
    // Works on the level above, which must therefore be declared first.
    LevelResizer resizer{level};
    // The eight columns the board starts with; column 8, added in one test, is not among them.
    std::set<int> rememberedDropCols{0, 1, 2, 3, 4, 5, 6, 7};
};

TEST_F(LevelResizerTest, ARemovedColumnWaitsForTheColumnsAndItsDropForTheTopRow) {
    level.spotSpecs = {{7, 2, "blocker"}};
    level.itemSpecs = {{7, 3, "symbol", "red"}};
    level.emitterSpecs = {{7, 7, "", "red"}};
    Resize(7, 8);
    Resize(7, 9);
    EXPECT_TRUE(level.spotSpecs.empty() && level.itemSpecs.empty() && level.emitterSpecs.empty());

    // The drop left from row 7 but returns in row 8, the top row by now, while the spot and the
    // item return to the cells they had.
    Resize(8, 9);
    EXPECT_THAT(level.spotSpecs, ElementsAre(SpotSpec{7, 2, "blocker"}));
    EXPECT_THAT(level.itemSpecs, ElementsAre(ItemSpec{7, 3, "symbol", "red"}));
    EXPECT_THAT(level.emitterSpecs, ElementsAre(EmitterSpec{7, 8, "", "red"}));

    // Column 8 never had a drop to bring back, so it gets a plain one in the top row.
    Resize(9, 9);
    EXPECT_EQ(level.emitterSpecs.back(), (EmitterSpec{8, 8}));
}

TEST_F(LevelResizerTest, ADropSpotLeavesAndReturnsWithItsDrop) {
    level.spotSpecs = {{3, 7, "blocker"}};
    level.emitterSpecs = {{3, 7, "", "red"}, {3, 6, "", "blue"}, {5, 7, "spawn"}};
    Resize(8, 7);
    // With seven rows the top row is 6, so the red drop moves down into the cell of the blue one,
    // which has to wait aside until row 7 is back.
    EXPECT_THAT(level.emitterSpecs, ElementsAre(EmitterSpec{3, 6, "", "red"}, EmitterSpec{5, 6, "spawn"}));
    Resize(8, 8);
    EXPECT_THAT(level.emitterSpecs, UnorderedElementsAre(EmitterSpec{3, 7, "", "red"}, EmitterSpec{3, 6, "", "blue"},
                                                         EmitterSpec{5, 7, "spawn"}));
}

TEST_F(LevelResizerTest, AWarpLeavesOnlyWhenItMust) {
    const PortalSpec bottomToTop{0, 0, 1, 7}, highSource{2, 6, 3, 2}, atTheEdge{4, 0, 7, 7};
    level.portalSpecs = {bottomToTop, highSource, atTheEdge};
    Resize(7, 8);
    EXPECT_THAT(level.portalSpecs, ElementsAre(bottomToTop, highSource));
    Resize(7, 7);
    // Row 6 is still on the board, yet highSource goes, as its source would now be in the top row.
    // The target of bottomToTop just moves from row 7 to row 6.
    EXPECT_THAT(level.portalSpecs, ElementsAre(PortalSpec{0, 0, 1, 6}));

    level.portalSpecs.push_back({5, 0, 3, 2}); // takes the target of one that is away
    Resize(8, 7);
    Resize(8, 8);
    // The newcomer keeps the target at 3, 2, so highSource stays away although its own cells are
    // all there again.
    EXPECT_THAT(level.portalSpecs, UnorderedElementsAre(bottomToTop, atTheEdge, PortalSpec{5, 0, 3, 2}));
}

TEST_F(LevelResizerTest, AZipPathThatRunsStraightThroughTheEdgeFollowsIt) {
    const std::vector<std::vector<ShifterTile>> paths = {
        {{7, 1, "left"}, {6, 1, "left"}, {5, 1, "leftOut"}},
        {{5, 1, "inRight"}, {6, 1, "right"}, {7, 1, "right"}},
        {{2, 7, "down"}, {2, 6, "down"}, {2, 5, "downOut"}},
        {{2, 5, "inUp"}, {2, 6, "up"}, {2, 7, "up"}},
    };
    // Taken by value, because the tiles are trimmed below to make the expected short path.
    for (std::vector<ShifterTile> tiles : paths) {
        const std::vector<ShifterSpec> whole = level.shifterSpecs = ShifterRing(tiles);
        // The resize takes column 7 and row 7 together, and each path has one tile there. The
        // first path, for example, is left with its tiles at 6, 1 and 5, 1.
        std::erase_if(tiles, [](const ShifterTile& tile) { return tile.col == 7 || tile.row == 7; });
        Resize(7, 7);
        EXPECT_EQ(level.shifterSpecs, ShifterRing(tiles));
        Resize(8, 8);
        EXPECT_EQ(level.shifterSpecs, whole);
    }
}

TEST_F(LevelResizerTest, AnyOtherZipPathLeavesWholeAndReturnsWhenItsWayIsFree) {
    // This path turns within column 7, so cutting that column off would leave two loose ends
    // instead of a shorter path.
    const auto path = ShifterRing({{6, 1, "inRight"}, {7, 1, "rightUp"}, {7, 2, "upLeft"}, {6, 2, "leftOut"}});
    const auto regrow = [this] {
        Resize(7, 8);
        Resize(8, 8);
    };
    level.shifterSpecs = path;
    // The spot lies on the path's last tile, in a column that stays, and so bars the return even
    // when column 7 is back.
    level.spotSpecs = {{6, 2, "passthru"}};
    regrow();
    EXPECT_THAT(level.shifterSpecs, IsEmpty());

    level.spotSpecs.clear();
    // The second obstacle is another path over 6, 1 and 6, 2. It keeps clear of column 7, so it
    // stays put through both resizes.
    const auto inItsPlace = level.shifterSpecs = ShifterRing({{6, 1, "inUp"}, {6, 2, "upOut"}});
    regrow();
    EXPECT_EQ(level.shifterSpecs, inItsPlace);

    // With nothing in the way, the first path returns: two failed tries have not used up the copy
    // kept aside.
    level.shifterSpecs.clear();
    regrow();
    EXPECT_EQ(level.shifterSpecs, path);
}

TEST_F(LevelResizerTest, AVehicleWhoseTrackLeavesTheBoardIsGoneForGood) {
    const ItemSpec safeCar{0, 0, "trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{0, 0}, {1, 0}})})};
    level.itemSpecs = {
        safeCar,
        {6, 2, "trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{6, 2}, {7, 2}})})},
        {5, 4, "trolley", "", ToJson(TrolleyItemExtraSpec{.shifterSpecs = TrackThrough({{5, 4}, {6, 4}, {7, 4}})})},
        {7, 4, "trolleystation"}};
    Resize(7, 8);
    Resize(8, 8);
    EXPECT_THAT(level.itemSpecs, ElementsAre(safeCar));
}

// The board makes the stations at the ends of a trolley's legs anew, one for each end; any other station record stays
// where it is, off the board or not, and is never kept aside.
TEST_F(LevelResizerTest, OnlyTheStationsAtTheEndsOfTrolleyLegsGo) {
    const ItemSpec trolley{1, 1, "trolley", "",
                           ToJson(TrolleyItemExtraSpec{.shifterSpecs = TrackThrough({{1, 1}, {2, 1}, {3, 1}})})};
    const ItemSpec atNoEnd{4, 4, "trolleystation"}, offTheBoard{7, 6, "trolleystation"};
    level.itemSpecs = {trolley, {3, 1, "trolleystation"}, {3, 1, "trolleystation"}, atNoEnd, offTheBoard};
    Resize(7, 8);
    // The two records at 3, 1, where the leg ends, become one, while the one at 7, 6 stays though
    // column 7 is gone.
    EXPECT_THAT(level.itemSpecs, ElementsAre(trolley, ItemSpec{3, 1, "trolleystation"}, atNoEnd, offTheBoard));
    EXPECT_TRUE(log.Contains("EditBoard.SaveOverflowItems found trolleystation at 7, 6, ignoring"));

    Resize(8, 8);
    // Had the station at 7, 6 also been kept aside, regrowing would have added it a second time
    // and made five.
    EXPECT_EQ(level.itemSpecs.size(), 4u);
}

} // namespace
} // namespace flonk
