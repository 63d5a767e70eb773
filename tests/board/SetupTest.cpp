/*
 * Builds boards from level records and checks what stands on them afterwards: prefilled items,
 * color limits, scrambled colors, shifter rings, and what becomes of records that make no sense.
 * Each test fills a LevelData, passes it to Build or Start, and reads the result through the
 * fixture's board. Rules and expected problems are set before that call, because the build already
 * acts on them. The last test puts a board of its own class in place of the fixture's and rebuilds
 * it at many moments of play.
 */
#include "board/Portal.h"
#include "board/Shifter.h"
#include "hub/player/LevelTrySpec.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using SetupTest = BoardTest;

LevelData PrefilledLevel(unsigned cols, unsigned rows) {
    return {.boardCols = cols,
            .boardRows = rows,
            .precreateItems = true,
            .levelGoalSpecs = std::vector<LevelGoalSpec>{{"red", 500}},
            .initMoveCount = 20};
}

TEST_F(SetupTest, PrefillFillsEveryOpenCellWithoutMakingAMatch) {
    rules.cascadeOnFirstUpdate = false;
    LevelData level = PrefilledLevel(9, 8);
    level.colorRestrictNames = {"red", "blue", "green", "yellow"};
    level.spotSpecs = {{0, 0, "blocker"}, {4, 4, "passthru"}};
    for (int round = 0; round < 10; ++round) {
        // From the sixth round on, two reds lie side by side at (5, 2) and (6, 2), so the prefill
        // has to keep red out of (4, 2) and (7, 2). The third record names the blocker's cell and
        // yields no item: the count stays 9 * 8 - 2 = 70 in all ten rounds.
        if (round == 5)
            level.itemSpecs = {{5, 2, "symbol", "red"}, {6, 2, "symbol", "red"}, {0, 0, "symbol", "red"}};
        Build(level);
        EXPECT_FALSE(board->AnyMatchesAvailable());
        EXPECT_EQ(board->GetItemList("symbol").size(), 9u * 8 - 2);
        EXPECT_EQ(board->GetItemBoardCount("symbol", ""), 9u * 8 - 2);
    }
}

TEST_F(SetupTest, ARestrictionNeedsThreeDifferentRealColors) {
    // Pink does not count as a color and a repeated name counts once, so the first two lists come
    // to two colors and the board keeps all six.
    const std::pair<Board::Colors, std::size_t> cases[] = {
        {{"red", "blue", "pink"}, 6}, {{"red", "red", "blue"}, 6}, {{"blue", "red", "green", "red"}, 3}};
    for (const auto& [names, colorCount] : cases) {
        LevelData level = PrefilledLevel(5, 5);
        level.colorRestrictNames = names;
        Build(level);
        EXPECT_EQ(board->GetItemColors().size(), colorCount);
    }
}

TEST_F(SetupTest, AScrambleReachesGoalsItemsAndEmittersAlike) {
    LevelData level = LevelFromPicture({". r"});
    level.colorScramble = true;
    level.levelGoalSpecs = {{"red", 5}};
    level.emitterSpecs = {{0, 0, "", "red"}};

    std::set<std::string> seen;
    // The set drops repeats, so more than one entry after eight starts means that the mapping is
    // drawn anew for a start.
    for (int round = 0; round < 8; ++round) {
        Start(level);
        const std::string red = board->GetColorScrambleMapping("red");
        EXPECT_THAT(board->GetLevelGoalFlavorList(), ElementsAre(red));
        EXPECT_EQ(ItemAt(0, 0)->color, red);
        EXPECT_EQ(ItemAt(1, 0)->color, red);
        seen.insert(red);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(SetupTest, BadRecordsAreSkipped) {
    LevelData level = PrefilledLevel(4, 4);
    // The record at (1, 1) has settings but no flavor and makes no grill, hence -1 below. The one
    // at (2, 2) has a flavor but unreadable settings, and its grill gets 5 stages.
    level.spotSpecs = {{9, 0, "blocker"}, {1, 1, "", R"({"grillStageCount":3})"}, {2, 2, "grillcascade", "{oops"}};
    level.itemSpecs = {{-1, 0, "symbol", "red"}, {0, 0, "nonsense"}};
    level.portalSpecs = {{0, 7, 1, 1}};
    level.levelGoalSpecs = {{"red", 5}, {"red", 0}};
    // Neither path closes: the first runs to column 7 of a board four wide, and the second ends by
    // pointing at (2, 1), where no record begins.
    level.shifterSpecs = ShifterRing({{0, 0, "right"}, {7, 0, "right"}});
    level.shifterSpecs.push_back({0, 1, 1, 1, "right"});
    level.shifterSpecs.push_back({1, 1, 2, 1, "right", "endOfLine"});
    ExpectProblem("is not a ring");
    ExpectProblem("no prefab for item flavor nonsense");
    Start(level);

    EXPECT_FALSE(board->IsShifterLevel());
    EXPECT_EQ(ItemAt(0, 0)->flavor, "symbol");
    EXPECT_EQ(SpotAt(1, 1)->GetGrillRemStages(), -1);
    EXPECT_FALSE(SpotAt(1, 1)->HasTargetPortal());
    EXPECT_EQ(SpotAt(2, 2)->GetGrillRemStages(), 5);
    EXPECT_EQ(board->GetLevelGoalList().size(), 2u);
}

TEST_F(SetupTest, ALevelOfImpossibleSizeIsLeftWithoutAResult) {
    ExpectProblem("playable size");
    // A side of 100'000 gives 10'000'000'000 cells, more than a 32-bit unsigned number can hold.
    for (const unsigned side : {0u, 100'000u}) {
        Build(PrefilledLevel(side, side));
        EXPECT_EQ(board->GetBoardCols(), 0);
        RunFor(3);
        EXPECT_FALSE(GameManager::GetLastLevelTrySpec());
    }
}

TEST_F(SetupTest, LinkedPathsAreClosedIntoOneRing) {
    LevelData level = PrefilledLevel(5, 5);
    level.shifterSpecs = {{0, 0, 1, 0, "right"},
                          {1, 0, 0, 0, "rightOut", "linkToNext"},
                          {0, 2, 1, 2, "right"},
                          {1, 2, 0, 2, "rightOut", "endOfLine"},
                          {1, 2, 1, 2, "outIn", ""}};
    Build(level);

    CellList targets;
    for (const Ref<Shifter>& tile : board->GetShifterList())
        targets.push_back(tile->GetTarget());
    // The end of the first path now leads to the start of the second, (0, 2), and the end of the
    // second back to (0, 0). The fifth tile is a ring of its own that points at itself; it shares
    // (1, 2) with the fourth, which is the overlap.
    EXPECT_EQ(targets, (CellList{{1, 0}, {0, 2}, {1, 2}, {0, 0}, {1, 2}}));
    EXPECT_TRUE(board->AnyShifterPathsOverlap());
}

// As the editor does between tryouts.
class RebuildingBoard : public Board {
public:
    using Board::Board;

    void Rebuild() {
        TearDownLevel();
        InitLevel();
        SetNeedCascade();
    }
};

TEST_F(SetupTest, ABoardCanBeTornDownAtAnyMomentAndBuiltAgain) {
    LevelData level = PrefilledLevel(7, 7);
    level.itemSpecs = {{3, 3, "hvzap", "red"}, {3, 5, "azap", "blue"}};
    level.portalSpecs = {{0, 0, 6, 3}};
    level.spotSpecs = {{6, 4, "blocker"}, GrillSpec(1, 3, "grilltogglecascade", 3, "cascade")};
    level.shifterSpecs = ShifterRing({{1, 1, "inRight"}, {2, 1, "rightOut"}});
    const auto rebuilt = Root().Add<RebuildingBoard>("board", std::make_unique<FixedLevelHost>(level, rules));
    board = rebuilt;
    RunFrame();

    // Sixteen rounds, from 1 to 196 frames after the zap, so that the rebuild falls into different
    // stages of it.
    for (int frames = 1; frames < 200; frames += 13) {
        BoardDriver::Zap({3, 3});
        board->PlayerMoveDone();
        RunFor(frames / 60.0);
        rebuilt->Rebuild();
        EXPECT_EQ(board->GetScore(), 0u);
        // The counts are read straight after the rebuild, so leftovers of the old level would
        // show. The blocker's cell has no item, and one portal record makes two portals.
        EXPECT_EQ(board->FindAll<Item>().size(), 7u * 7 - 1);
        EXPECT_EQ(board->FindAll<Portal>().size(), 2u);
        Settle();
    }
}

} // namespace
} // namespace flonk
