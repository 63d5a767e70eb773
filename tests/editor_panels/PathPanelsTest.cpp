/*
 * Records paths on the board by dragging and checks which ones the editor accepts, what it stores
 * for them, and what its panels show afterwards. The paths are the tracks of track cars and
 * trolleys, zip paths and warps. A recording usually starts with a click on an add or edit button,
 * goes through a drag, and is judged by the complaint that follows, where an empty complaint means
 * acceptance. Refused paths are tried on the same board as accepted ones, so they must leave
 * nothing behind for the steps after them.
 */
#include "board/Shifter.h"
#include "editor_panels/PanelTest.h"
#include "engine/ui/Button.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "kit/Palette.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PathPanelsTest : public PanelTest {
protected:
    // The message, if the drag is refused.
    std::string Record(const std::string& button, const CellList& cells) {
        Click(button);
        RunFor(0.3);
        DragThrough(cells);
        return Complaint();
    }

    // Adds an exclamation mark to a piece that carries extra text, so that a trolley's stations
    // stand out from the plain pieces: a corner with a station reads rightUp!.
    std::vector<std::string> Shapes(const Track& track) {
        std::vector<std::string> shapes;
        for (const ShifterSpec& piece : track)
            shapes.push_back(piece.flavor + (piece.extra.empty() ? "" : "!"));
        return shapes;
    }

    std::size_t TileCount() { return Root().FindAll<Shifter>().size(); }
};

TEST_F(PathPanelsTest, ATrackCarTakesOnlyATrackThatKeepsTheRules) {
    OpenWith({.itemSpecs = {{1, 1, "trackcar"}, {0, 3, "zapgun"}, {5, 1, "trackcar"}}});
    Click("shiftersButton");
    Record("shifterPathAddButton", {{1, 0}, {2, 0}, {3, 0}});
    Select({5, 1});
    EXPECT_EQ(Record("editTrackButton", {{5, 1}, {4, 1}, {3, 1}}), "");

    Select({1, 1});
    // Each row breaks a rule on this board: the third enters the zip path at (1, 0), the fourth
    // ends on the zap gun at (0, 3), the fifth runs right against the other car's track, and the
    // last arrives at (5, 1), where that track starts.
    const std::pair<CellList, std::string> refused[] = {
        {{{1, 1}, {1, 2}}, "track car path must be at least 3 spots long"},
        {{{1, 2}, {1, 3}, {1, 4}}, "track car path must begin on track car spot"},
        {{{1, 1}, {1, 0}, {0, 0}}, "track car path cannot overlap zip path"},
        {{{1, 1}, {0, 1}, {0, 2}, {0, 3}}, "track car path cannot be permanently blocked"},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}},
         "track car path cannot overlap another path going in the opposite direction"},
        {{{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 1}},
         "track car path cannot overlap start of non-loop track car path"},
    };
    for (const auto& [cells, message] : refused)
        EXPECT_EQ(Record("editTrackButton", cells), message);
    EXPECT_EQ(TileCount(), 6u) << "nothing is left of them";

    // The first spot is not repeated to close a loop: ending on (1, 2), next to the start, is
    // enough, and all four pieces become corners. Beginning a new recording and cancelling it must
    // then leave this track stored.
    EXPECT_EQ(Record("editTrackButton", {{1, 1}, {2, 1}, {2, 2}, {1, 2}}), "");
    Click("editTrackButton");
    Click("guideMessagePanel/cancelButton");
    SaveAndReopen();
    EXPECT_THAT(Shapes(TrackCarItem::ParseExtraSpec(ExtraAt({1, 1})).shifterSpecs),
                ElementsAre("downRight", "rightUp", "upLeft", "leftDown"));
    TryOut();
}

TEST_F(PathPanelsTest, ARecordingEndsWithThePanelThatBeganIt) {
    OpenWith({.itemSpecs = {{1, 1, "trackcar"}}});
    Select({1, 1});
    Click("editTrackButton");
    Click("configIncButton");
    EXPECT_FALSE(Shown("guideMessagePanel"));
    // The picker has turned the track car into a sneaky blocker, so this drag must not be taken as
    // its path.
    DragThrough({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(FlavorAt({1, 1}), "sneakyblocker");

    for (const auto& [list, addButton] :
         {std::pair{"portalsButton", "portalAddButton"}, {"shiftersButton", "shifterPathAddButton"}}) {
        Click(list);
        Click(addButton);
        Click(list);
        RunFor(0.5);
        EXPECT_FALSE(Shown("guideMessagePanel")) << list;
    }
}

TEST_F(PathPanelsTest, ATrolleyTrackGrowsAndShrinksAtItsEnd) {
    OpenWith({.itemSpecs = {{1, 1, "trolley"}, {1, 3, "symbol", "red"}}});
    const auto trolley = [this] { return TrolleyItem::ParseExtraSpec(ExtraAt({1, 1})); };
    Select({1, 1});
    EXPECT_EQ(Record("trackAddButton", {{2, 1}, {3, 1}, {4, 1}}), "track path must begin on trolley spot");
    EXPECT_EQ(Record("trackAddButton", {{1, 1}, {1, 2}, {1, 3}}),
              "track path must end on an empty spot or loop back to the trolley spot");
    EXPECT_EQ(Record("trackAddButton", {{1, 1}, {2, 1}, {3, 1}}), "");
    EXPECT_EQ(Record("trackAddButton", {{1, 1}, {0, 1}, {0, 2}}), "track path must begin on last station spot");
    EXPECT_EQ(Record("trackAddButton", {{3, 1}, {3, 2}, {3, 3}}), "");
    // The last stretch may pass over the symbol at (1, 3), since the rule on empty spots concerns
    // only its end. Ending at (1, 2), beside the trolley, closes the loop, so the track can no
    // longer be extended, and the second row cannot be deleted before the third.
    EXPECT_EQ(Record("trackAddButton", {{3, 3}, {2, 3}, {1, 3}, {1, 2}}), "");
    EXPECT_THAT(Shapes(trolley().shifterSpecs),
                ElementsAre("downRight", "right", "rightUp!", "up", "upLeft!", "left", "leftDown", "down"));
    EXPECT_FALSE(Shown("trackAddButton") || Shown("trackRow2/deleteButton") || Shown("trackRow3/fillColorsPanel"));

    Click("trackRow2/singleFillItemButton");
    Click("trackRow2/colorIncButton");
    Click("trackRow3/deleteButton");
    SaveAndReopen();
    // Without the closing stretch nothing enters (1, 1) from below, so its corner goes back to a
    // straight piece, and (3, 3) becomes the end. There is one colour for each station after the
    // trolley: none for (3, 1), red for (3, 3).
    EXPECT_THAT(Shapes(trolley().shifterSpecs), ElementsAre("right", "right", "rightUp!", "up", "up!"));
    EXPECT_THAT(trolley().stationItemColors, ElementsAre("", "red"));
    EXPECT_EQ(FlavorAt({3, 3}), "trolleystation");

    Select({1, 1});
    Click("trackRow2/deleteButton");
    EXPECT_THAT(trolley().stationItemColors, ElementsAre(""));
    EXPECT_EQ(FlavorAt({3, 3}), "");
    EXPECT_THAT(ExtraAt({3, 1}), testing::HasSubstr("end"));
    EXPECT_EQ(TileCount(), 3u);
    TryOut();
    EXPECT_EQ(FlavorAt({3, 1}), "trolleystation");
}

TEST_F(PathPanelsTest, WarpRowsRenumber) {
    OpenWith();
    Click("portalsButton");
    for (const int col : {0, 1, 2})
        AddWarp({col, 0}, {col + 4, 7});
    Click("portalRow1/animateButton");
    Click("portalRow2/deleteButton");
    EXPECT_EQ(TextOf("portalRow2/descText"), "warp 2");
    EXPECT_FALSE(Shown("portalRow3"));

    Click("portalAddButton");
    RunFor(0.3);
    BoardDriver::Tap({3, -1});
    RunFor(0.2);
    Click("guideMessagePanel/cancelButton");
    EXPECT_TRUE(Shown("portalAddButton") && !Shown("portalRow3"));
    EXPECT_THAT(SaveAndReopen().portalSpecs, ElementsAre(PortalSpec{0, 0, 4, 7}, PortalSpec{2, 0, 6, 7}));
}

// The walk goes up the source's column, on through the warps whose targets it meets and round the blockers, to a drop.
TEST_F(PathPanelsTest, AWarpSourceIsTracedUpToWhatFeedsIt) {
    struct Case {
        const char* what;
        Cell source;
        std::string answer;
    };
    // Warps from (1, 0) into (1, 2) under a hole, and from (3, 0) into (5, 2) under another, which takes the items
    // that (5, 0) gets from above; blockers at (0, 2) and (6, 1).
    OpenWith({.spotSpecs = {{1, 3, "blocker"}, {5, 3, "blocker"}, {0, 2, "blocker"}},
              .itemSpecs = {{6, 1, "breakdownblocker"}},
              .portalSpecs = {{1, 0, 1, 2}, {3, 0, 5, 2}}});
    // From (1, 0) the walk climbs to (1, 2), a warp target whose source is (1, 0) again, hence
    // loop. From (5, 0) it climbs to (5, 2), goes on at that warp's source (3, 0) and leaves by
    // the top of column 3.
    const Case cases[] = {
        {"off the board", {-1, 0}, "invalid"},
        {"above the board", {0, 8}, "invalid"},
        {"a warp above its own source", {1, 0}, "loop"},
        {"a column fed by its top drop", {3, 0}, ""},
        {"through another warp", {5, 0}, ""},
        {"round a blocker on the left edge", {0, 0}, ""},
        {"round a blocker and through a warp", {6, 0}, ""},
    };
    for (const auto& [what, source, answer] : cases)
        EXPECT_EQ(board->ValidatePortalSource(source.col, source.row), answer) << what;

    // Round a blocker at (3, 2) both ways lead back into its column, round the blockers at (2, 3) and (4, 3): they
    // meet above it, which is no circle.
    OpenWith({.itemSpecs = {{3, 2, "breakdownblocker"}, {2, 3, "breakdownblocker"}, {4, 3, "breakdownblocker"}}});
    EXPECT_EQ(board->ValidatePortalSource(3, 0), "");
}

// A new warp that would feed its own source is taken away again.
TEST_F(PathPanelsTest, AWarpThatFeedsItselfIsRefused) {
    OpenWith({.spotSpecs = {{2, 4, "blocker"}}});
    AddWarp({2, 0}, {2, 3});
    EXPECT_EQ(Complaint(), "warp source must not be permanently blocked");
    EXPECT_THAT(board->GetPortalList(), IsEmpty());
    EXPECT_FALSE(Shown("portalRow1"));

    AddWarp({2, 0}, {5, 7});
    EXPECT_THAT(Written().portalSpecs, ElementsAre(PortalSpec{2, 0, 5, 7}));
    EXPECT_TRUE(Shown("portalRow1"));
}

TEST_F(PathPanelsTest, AHoleSaysWhenAWarpNeedsIt) {
    OpenWith({.spotSpecs = {{2, 5, "blocker"}, {4, 5, "blocker"}}, .portalSpecs = {{0, 0, 2, 4}}});
    // This hole lies right above the warp's target at (2, 4); the one at (4, 5) has no target
    // under it.
    Select({2, 5});
    EXPECT_TRUE(Shown("portalWarningText"));
    Select({4, 5});
    EXPECT_FALSE(Shown("portalWarningText"));
}

// A row's animation is on while its button's face and pressed colour have changed places.
TEST_F(PathPanelsTest, ARowsAnimateButtonShowsItsAnimationByExchangingItsColours) {
    OpenWith(
        {.itemSpecs = {{1, 1, "trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough({{1, 1}, {2, 1}, {3, 1}})})}},
         .portalSpecs = {{0, 0, 4, 7}}});
    // Also checks the pressed colour, which must be the opposite one of green and navy, so a
    // button with only one of its two colours changed fails.
    const auto isLit = [this](const std::string& path) {
        const auto button = Shown(path).As<Button>();
        const bool isOn = button->GetColor() == palette::green;
        EXPECT_EQ(button->tints.pressed, isOn ? palette::navy : palette::green) << path;
        return isOn;
    };
    AddZipPath({{5, 5}, {6, 5}, {7, 5}});
    // The third entry has no list to open; its empty name makes the loop select the track car at
    // (1, 1) instead. The last click leaves each animation running while the next one is checked,
    // which must still start unlit.
    for (const auto& [list, row] : {std::pair{"portalsButton", "portalRow1/animateButton"},
                                    {"shiftersButton", "shifterPathRow1/animatePathButton"},
                                    {"", "animatePathButton"}}) {
        SCOPED_TRACE(row);
        if (*list)
            Click(list);
        else
            Select({1, 1});
        EXPECT_FALSE(isLit(row));
        Click(row);
        EXPECT_TRUE(isLit(row));
        Click(row);
        EXPECT_FALSE(isLit(row));
        Click(row);
    }
}

TEST_F(PathPanelsTest, ZipRowsRenumberAndRefuseWhatCannotWork) {
    OpenWith({.itemSpecs = {{7, 7, "trolley"}}});
    Click("shiftersButton");
    const auto add = [this](const CellList& cells) { return Record("shifterPathAddButton", cells); };
    EXPECT_EQ(add({{0, 0}, {1, 0}, {2, 0}}), "");
    EXPECT_EQ(add({{2, 0}, {1, 0}, {0, 0}}), "zip path must be unique");
    EXPECT_EQ(add({{7, 7}, {7, 6}}), "zip path cannot cross over trolleys or stations");
    EXPECT_EQ(add({{1, 0}, {1, 1}}), "");
    EXPECT_EQ(add({{4, 4}, {5, 4}}), "");
    EXPECT_EQ(add({{0, 5}, {1, 5}, {1, 6}, {0, 6}}), "");
    EXPECT_FALSE(Shown("shifterPathRow3/linkToNextToggle")) << "the next path is a loop";

    // Paths 1 and 2 share (1, 0), so linking them is refused. Once row 2 is deleted, the path from
    // (4, 4) moves up to follow path 1, and the same toggle is accepted.
    Click("shifterPathRow1/linkToNextToggle");
    EXPECT_EQ(Complaint(), "zip path cannot overlap another zip path that it is linked to");
    Click("shifterPathRow2/deleteButton");
    EXPECT_EQ(TextOf("shifterPathRow3/descText"), "zip path 3");
    EXPECT_FALSE(Shown("shifterPathRow4"));
    Click("shifterPathRow1/linkToNextToggle");

    // The 9 tiles are 3, 2 and 4 for the remaining paths. The pieces are stored as one run in path
    // order, so index 2 is the last piece of the first path, which carries the link.
    EXPECT_EQ(TileCount(), 9u);
    EXPECT_EQ(Written().shifterSpecs.at(2).extra, "linkToNext");
}

} // namespace
} // namespace flonk
