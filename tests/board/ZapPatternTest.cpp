/*
 * Checks which cells a blast or a target zap picks, and how the pellets that it sends fly and
 * land. A MultiZapManager works around a center item: the PreZap calls collect cells, and
 * WhenPreZapDone runs its callback when the whole volley has arrived. The tests of targets ask the
 * board or the manager for a choice and leave the items untouched. Pictures have row 0 as their
 * last string.
 */
#include "board/BoardProxy.h"
#include "board/zap/MultiZapManager.h"
#include "board/zap/Pellet.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class ZapPatternTest : public BoardTest {
protected:
    ZapPatternTest() { rules.canSwapWithoutMatch = true; }

    void StartWithGoal(const BoardPicture& picture, const std::string& goal) {
        LevelData level = LevelFromPicture(picture);
        // No board here holds 50 items, so the goal stays open throughout a test.
        level.levelGoalSpecs = {{goal, 50}};
        Start(level);
    }
};

TEST_F(ZapPatternTest, PatternsCollectTheirCellsInOrder) {
    using Blast = MultiZapManager&;
    // The center is (1, 1) on a board of four by four, so arms are cut off at the edges: two steps
    // to the left give just (0, 1). Angles run clockwise from straight up, so 90 is right and 315
    // up and left. An angle listed twice counts once, and 10 fits no line and is ignored. The
    // cells come in the manager's own order, not in that of the angles.
    const std::pair<void (*)(Blast), CellList> patterns[] = {
        {[](Blast blast) { blast.PreZapSides(2); }, {{0, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}, {1, 3}}},
        {[](Blast blast) { blast.PreZapCorners(2); }, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
        {[](Blast blast) { blast.PreZapCorners(0); }, {}},
        {[](Blast blast) { blast.PreZapBracket("left", 1); }, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}}},
        {[](Blast blast) { blast.PreZapBracket("middle", 1); }, {{0, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 2}}},
        {[](Blast blast) {
             blast.PreZapLines({90, 315, 90, 10});
         },
         {{0, 2}, {2, 1}, {3, 1}}},
        {[](Blast blast) {
             blast.PreZapSpots({0, 135});
         },
         {{1, 2}, {2, 0}}},
        {[](Blast blast) { blast.PreZapLines({45}); }, {{2, 2}}}, // a star cannot be hit
    };
    Start({"_ _ _ $", "_ _ _ _", "_ r _ _", "_ _ _ _"});
    const BoardProxy view(board);
    for (const auto& [pattern, cells] : patterns) {
        // A new manager for each pattern, since the list of cells would otherwise carry over.
        // Nothing is zapped, so one board serves them all.
        MultiZapManager blast(view, ItemAt(1, 1));
        pattern(blast);
        EXPECT_EQ(blast.GetItemPosList(), cells);
    }
}

TEST_F(ZapPatternTest, AVolleyLandsAsOneAndCanFillItsCells) {
    Start({"r _ g| _ _"});
    MultiZapManager blast(board, ItemAt(0, 0), "staritem");
    blast.PreZapAll("slow", MultiZapManager::PreZapIsSpotItemReplaceable);
    int landings = 0;
    blast.WhenPreZapDone([&] {
        ++landings;
        blast.CreatePelletItems();
    });

    RunFor(0.5);
    // Three pellets for five cells: the center is left out, and the zap item at (2, 0) does not
    // count as replaceable.
    EXPECT_EQ(board->FindAll<Pellet>().size(), 3u);
    EXPECT_FALSE(ItemAt(1, 0)->IsDraggable());
    GameManager::PauseGame(false);
    // The pause is longer than the rest of the flight, so pellets that kept flying would have
    // landed by now. After it they need no more than 0.3 seconds, which shows that the flight goes
    // on from where it stopped.
    RunFor(1);
    EXPECT_EQ(landings, 0);

    GameManager::UnPauseGame();
    // Three pellets land, but the callback runs once for all of them.
    ASSERT_TRUE(RunUntil([&] { return landings == 1; }, 0.3));
    EXPECT_EQ(Picture(), BoardPicture{"r $ g| $ $"});
    EXPECT_TRUE(board->FindAll<Pellet>().empty());
    EXPECT_FALSE(SpotAt(4, 0)->IsPreZapping());
}

// A sparkling pellet is white whatever colour it was made in, and one that is sent on is moving until it lands.
TEST_F(ZapPatternTest, APelletKnowsItsColorAndWhetherItIsStillFlying) {
    Start({"r _ _"});
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"symbol", "red", "red"},
        {"", "blue", "blue"},
        {"firecrackerpellet", "red", "white"},
        {"glitterpellet", "", "white"},
    };
    for (const auto& [flavor, color, shown] : cases) {
        const Ref<Pellet> pellet = board->CreatePellet(0, 0, flavor, color, "");
        EXPECT_EQ(pellet->GetColor(), shown) << flavor;
        board->DestroyPellet(pellet);
    }

    const Ref<Pellet> pellet = board->CreatePellet(0, 0, "symbol", "red", "fast");
    bool landed = false;
    pellet->MoveToSpot(2, 0, [&] { landed = true; });
    // The flight begins on a later frame, so straight after the call the pellet still counts as
    // resting.
    EXPECT_FALSE(pellet->IsMoving());
    RunFor(0.05);
    EXPECT_TRUE(pellet->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return landed; }, 1));
    EXPECT_FALSE(pellet->IsMoving());
    EXPECT_EQ(pellet->Position(), board->GetWorldXYFromCR(2, 0));
    // Landing does not remove a pellet; whoever made it has to destroy it.
    board->DestroyPellet(pellet);
}

TEST_F(ZapPatternTest, SeveralTargetsAreGoalsThenGrillsThenAnything) {
    LevelData level = LevelFromPicture({"_ _ g _", "r@ _ _ g"});
    level.levelGoalSpecs = {{"green", 50}};
    level.spotSpecs.push_back(GrillSpec(1, 1, "grillcascade", 2));
    Start(level);
    const MultiZapManager blast(board, ItemAt(0, 0));
    // Asking for one target still gives both greens, because they serve the goal. Asking for four
    // adds the grill at (1, 1) and then a plain cell.
    EXPECT_EQ(blast.GetTzapMultiTargetList({{0, 0}}, 1), (CellList{{3, 0}, {2, 1}}));
    EXPECT_EQ(blast.GetTzapMultiTargetList({{0, 0}}, 4), (CellList{{3, 0}, {2, 1}, {1, 1}, {1, 0}}));
}

TEST_F(ZapPatternTest, ATargetZapPicksWhatServesTheGoal) {
    const struct {
        BoardPicture picture;
        const char* goal;
        Cell target;
    } cases[] = {
        {{"_ _ g _", "r@ _ _ _"}, "green", {2, 1}},
        {{"_ _ _ $", "r@ _ _ _"}, "staritem", {3, 0}},
        {{"_ _ _ g", "r@ g g b"}, "green", {3, 0}}, // the green above it falls into a match
    };
    for (const auto& [picture, goal, target] : cases) {
        StartWithGoal(picture, goal);
        Cell chosen;
        // The cell is meaningful only if the call returns true, hence the assertion before it is
        // compared.
        ASSERT_TRUE(board->GetTzapTopTargetPos({{0, 0}}, chosen));
        EXPECT_EQ(chosen, target) << picture[0];
    }
}

TEST_F(ZapPatternTest, ATargetZapWithNothingToHitJustGoes) {
    Start({"r@ g@ b-"});
    Zap({0, 0});
    // The zap item is used up, while the two others, both special items as well, are left alone.
    EXPECT_EQ(Picture(), BoardPicture{". g@ b-"});
    EXPECT_TRUE(log.Contains("found no target item to zap, blip!"));
}

TEST_F(ZapPatternTest, ACarriedItemLandsOnAPlainItemInTheBestLine) {
    StartWithGoal({"g| b| g* g b@", "r@ _ _ _ _"}, "green");
    Cell chosen;
    ASSERT_TRUE(board->GetTzapComboTopTargetPos({{0, 0}}, "hzap", "red", chosen));
    // The carried item clears a row, and the upper one holds three greens. Of these only the one
    // at (3, 1) is plain; landing on another would waste a special item.
    EXPECT_EQ(chosen, (Cell{3, 1}));
}

} // namespace
} // namespace flonk
