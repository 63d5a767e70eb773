/*
 * Checks how shifter tiles carry items and grills along their rings when a turn ends, and how a
 * tile's flavor follows from its neighbors on the path. The tests of movement start a level with a
 * ring, pass the turn and compare pictures of the board. The tests of shape give cells to tiles or
 * to plain specs and read the flavors back. The last string of a picture is row 0, so "up" leads
 * to the string before it.
 */
#include "board/Shifter.h"
#include "engine/audio/SoundCapture.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using Flavors = std::vector<std::string>;

class ShifterTest : public BoardTest {
protected:
    ShifterTest() { rules.canSwapWithoutMatch = true; }

    // As the editor records a path, cell by cell.
    Flavors Record(const CellList& cells) {
        Board::Shifters tiles;
        for (const Cell cell : cells) {
            const Ref<Shifter> tile = board->Add<Shifter>("shifter");
            tile->Init(cell.col, cell.row, tiles.empty() ? nullptr : tiles.back(), board);
            tiles.push_back(tile);
        }
        Flavors flavors;
        const std::size_t count = tiles.size();
        for (std::size_t index = 0; index < count; ++index) {
            // The neighbors wrap around: of three tiles, the first gets number (0 + 3 - 1) % 3 = 2
            // as its source. Adding count before subtracting keeps the unsigned index from going
            // below zero. A single tile is its own source and target.
            tiles[index]->UpdateTargetAndFlavor(tiles[(index + count - 1) % count], tiles[(index + 1) % count], true);
            flavors.push_back(tiles[index]->GetFlavor());
        }
        return flavors;
    }
};

TEST_F(ShifterTest, EachMoveTurnsTheRingOnceAndGrillsRideAlong) {
    // A ring whose ends run over the edges and one whose ends lie inside the board must shift
    // alike.
    for (const Flavors& ends : {Flavors{"right", "right"}, Flavors{"inRight", "rightOut"}}) {
        LevelData level = LevelFromPicture({"r g . b"});
        level.shifterSpecs = ShifterRing({{0, 0, ends[0]}, {1, 0, "right"}, {2, 0, "right"}, {3, 0, ends[1]}});
        level.spotSpecs = {GrillSpec(2, 0, "grillcascade", 2), GrillSpec(3, 0, "grillnocascade", 7)};
        Start(level);
        const unsigned grillId = SpotAt(3, 0)->GetGrillId();
        EXPECT_EQ(Picture(), (BoardPicture{"r g . b"}));

        PassTurn();
        EXPECT_EQ(Picture(), (BoardPicture{"b r g ."}));
        // The grill from column 3 wraps to column 0 together with the blue item, keeping its id
        // and all 7 stages. The grill that stood on the empty cell moves as well, and reaches
        // column 0 a turn later.
        EXPECT_EQ(SpotAt(0, 0)->GetFlavor(), "grillnocascade");
        EXPECT_EQ(SpotAt(0, 0)->GetGrillId(), grillId);
        EXPECT_EQ(SpotAt(0, 0)->GetGrillRemStages(), 7);
        EXPECT_EQ(SpotAt(2, 0)->GetFlavor(), "");

        PassTurn();
        EXPECT_EQ(Picture(), (BoardPicture{". b r g"}));
        EXPECT_EQ(SpotAt(0, 0)->GetGrillRemStages(), 2);
        EXPECT_EQ(board->FindAll<Item>().size(), 3u);
    }
}

TEST_F(ShifterTest, LinesThatCrossShiftOneAfterTheOther) {
    LevelData level = LevelFromPicture({"b #", "r g"});
    // The row shifts first and makes "r g" into "g r"; the column then exchanges the green now at
    // (0, 0) with the blue above it. In the other order the board would end as "r #" over "g b".
    level.shifterSpecs = ShifterRing({{0, 0, "right"}, {1, 0, "right"}});
    std::ranges::copy(ShifterRing({{0, 0, "up"}, {0, 1, "up"}}), std::back_inserter(level.shifterSpecs));
    Start(level);
    PassTurn();
    EXPECT_EQ(Picture(), (BoardPicture{"g #", "b r"}));
}

TEST_F(ShifterTest, ABundleJamsItsLineEvenWhereATileHasNoAnimation) {
    LevelData level = LevelFromPicture({"r . b"});
    level.shifterSpecs = ShifterRing({{0, 0, "right"}, {1, 0, "right"}, {2, 0, "sideways"}});
    Start(level);
    const auto bundle = board->Add<Item>("bundle", "bundleitem");
    // This item does not come from the level, so the test itself has to enter it in its spot and
    // in the sanity map.
    bundle->Init("", 1, 0, SpotAt(1, 0), board, false, "");
    board->SyncSpotItem(1, 0, bundle);
    board->ItemSanityMapAdd(bundle->id, bundle);

    SoundCapture sounds;
    PassTurn();
    EXPECT_EQ(Picture(), (BoardPicture{"r bundleitem b"}));
    EXPECT_THAT(sounds.Take(), testing::Contains("itemNudge"));
}

TEST_F(ShifterTest, ATapPlaysThePathAndTheOneThatItLeadsTo) {
    LevelData level = LevelFromPicture({"r g b"});
    // Three paths of one tile each, linked 0 to 1 to 2 and from there back to 0. A tap on the last
    // therefore plays tiles 2 and 0, but not 1.
    level.shifterSpecs = {
        {0, 0, 0, 0, "outIn", "linkToNext"}, {1, 0, 1, 0, "outIn", "linkToNext"}, {2, 0, 2, 0, "outIn", "endOfLine"}};
    Start(level);
    BoardDriver::Tap({2, 0});
    const Board::Shifters& tiles = board->GetShifterList();
    EXPECT_TRUE(tiles[2]->IsAnimating());
    EXPECT_TRUE(tiles[0]->IsAnimating());
    EXPECT_FALSE(tiles[1]->IsAnimating());
}

TEST_F(ShifterTest, RecordedCellsTakeTheirShapeFromThePathAndTheEdges) {
    Start({"_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"});
    // A corner's flavor names the direction of entry, then that of leaving. A path along an edge
    // bends at both ends to come in from outside and go out again, as in "upRight" on the bottom
    // row. An end inside the board gets "in" or "Out", while one that meets the edge head on stays
    // straight. The closed square has corners all round.
    const std::pair<CellList, Flavors> cases[] = {
        {{{0, 2}, {1, 2}, {2, 2}}, {"right", "right", "rightOut"}},
        {{{1, 0}, {2, 0}, {3, 0}}, {"upRight", "right", "rightDown"}},
        {{{3, 4}, {2, 4}, {1, 4}}, {"downLeft", "left", "leftUp"}},
        {{{4, 3}, {4, 2}, {4, 1}}, {"leftDown", "down", "downRight"}},
        {{{0, 1}, {0, 2}, {0, 3}}, {"rightUp", "up", "upLeft"}},
        {{{2, 2}, {2, 3}, {2, 4}}, {"inUp", "up", "up"}},
        {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {"downRight", "rightUp", "upLeft", "leftDown"}},
        {{{3, 2}, {4, 2}}, {"inRight", "right"}},
        {{{0, 2}, {1, 2}}, {"right", "rightOut"}},
        {{{2, 2}}, {"outIn"}},
    };
    for (const auto& [cells, flavors] : cases)
        EXPECT_EQ(Record(cells), flavors);
}

TEST_F(ShifterTest, TrackRecordsTurnAndStraighten) {
    // The calls come after all four cells are in the list, since a record takes its shape from
    // both neighbors.
    std::vector<ShifterSpec> track = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int index = 0; index < 4; ++index)
        Shifter::UpdateSpecTargetAndFlavor(track, index);
    EXPECT_EQ(track[1], (ShifterSpec{1, 0, 1, 1, "rightUp"}));

    // The first record turned the corner from (0, 1) and now simply points at its target; the last
    // keeps the direction in which it is reached. A second call finds nothing left to straighten
    // and returns false.
    EXPECT_TRUE(Shifter::StraightenFirstSpecFromTarget(track));
    EXPECT_TRUE(Shifter::StraightenLastSpecFromSource(track));
    EXPECT_EQ(track.front().flavor, "right");
    EXPECT_EQ(track.back().flavor, "left");
    EXPECT_FALSE(Shifter::StraightenFirstSpecFromTarget(track));
}

} // namespace
} // namespace flonk
