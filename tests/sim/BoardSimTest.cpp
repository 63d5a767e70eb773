/*
 * Checks the look-ahead that values a move on a copy of the board. LookAhead builds a board from a
 * picture and a BoardSim on it; a test then makes one simulated move and reads the value, the
 * tallies or the items left. Reset brings the copy back to the snapshot for the next candidate,
 * and the live board must stay as it was. Pictures list the top row first, while row 0 is the
 * bottom one.
 */
#include "sim/BoardSim.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "sim/BoardSimState.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class BoardSimTest : public BoardTest {
protected:
    BoardSimTest() { rules.cascadeOnFirstUpdate = false; }

    BoardSim& LookAhead(const LevelData& level, int maxSimIters = 4, bool isOpponent = false) {
        // The old simulation was made from the old board, so it goes before Build replaces that
        // board. A reference returned earlier ends here too.
        sim.reset();
        Build(level);
        sim = std::make_unique<BoardSim>(*board, CellList{}, maxSimIters, 1.0f, isOpponent);
        return *sim;
    }

    static LevelData Level(const BoardPicture& picture, std::vector<LevelGoalSpec> goals = {{"red", 50}}) {
        LevelData level = LevelFromPicture(picture);
        level.levelGoalSpecs = std::move(goals);
        return level;
    }

    // Two letters to an item: its flavour and its colour.
    BoardPicture SimPicture() {
        // The state is read from its own log entry, so nothing else may be logged before the last
        // line is taken. Blanks at the ends of rows go first: with double blanks shortened first,
        // one would stay at each end. The first row is the heading and is removed.
        sim->GetCurrState().DebugLog("now");
        BoardPicture rows = Text::Split(Text::Replace(Text::Replace(log.Lines().back().text, "  \n", "\n"), "  ", " "),
                                        '\n', Text::EmptyPieces::Drop);
        rows.erase(rows.begin());
        return rows;
    }

    std::unique_ptr<BoardSim> sim;
};

TEST_F(BoardSimTest, ValuesAMoveByTheOpenGoals) {
    // Swapping (2,1) with (2,0) brings the red down and makes four in row 0, which also earns a
    // zap item, worth 3000 / 50000 = 0.06.
    const BoardPicture four{"# # r #", "r r g r"};
    const float zapItemBonus = 3000 / 50000.0f;
    // Progress is not capped at the goal: four reds count 4 although only 2 are asked for, and 8
    // when two goals want them. Of two score goals the result is 0.25, or 3000 / 12000, so the
    // smaller one adds nothing.
    const std::pair<std::vector<LevelGoalSpec>, float> cases[] = {
        {{{"red", 2}}, 4},
        {{{"symbolred", 50}, {"red", 50}}, 8},
        {{{"score", 12000}, {"score", 1000}}, 0.25f},
        {{{"zapspots", 5}}, 4},
        {{{"blue", 5}}, 0},
    };
    for (const auto& [goals, value] : cases) {
        LookAhead(Level(four, goals)).SimSwapItems(2, 1, 2, 0);
        EXPECT_FLOAT_EQ(sim->GetCurrSimValue(), value + zapItemBonus) << goals[0].flavor;
    }

    // Three reds make no zap item and do not help the blue goal. The four reds above were worth
    // just 0.06 under that same goal, so this tiny value is used only when nothing else counts.
    LookAhead(Level({"r r g r"}, {{"blue", 5}})).SimSwapItems(2, 0, 3, 0);
    EXPECT_FLOAT_EQ(sim->GetCurrSimValue(), 0.001f); // only its points speak for it
}

TEST_F(BoardSimTest, InAFightForSpotsStolenOnesCountTwiceAndZapItemsAgainst) {
    LevelData level = Level({"# # r #", "r r g r"}, {{"zapspots", 5}});
    level.gameMode = "versus";
    LookAhead(level, 4, true);
    // Seen from the opponent's side, (0,0) belongs to the other player and (1,0) is already its
    // own. The match wins three spots, one of them stolen for an extra point: 3 + 1. The 0.06 for
    // the zap item is taken off here.
    SpotAt(0, 0)->SetIsZapped();
    SpotAt(1, 0)->SetIsOppZapped();
    sim->SimSwapItems(2, 1, 2, 0);
    EXPECT_FLOAT_EQ(sim->GetCurrSimValue(), 3 + 1 - 3000 / 50000.0f);
}

TEST_F(BoardSimTest, ItemsFallSlideAndDropButNothingRefills) {
    // In the second case g has no free way down its own column and slides sideways into the gap.
    // In the third, y stands right above the gap and falls, so g stays where it is.
    const std::tuple<BoardPicture, Cell, BoardPicture> cases[] = {
        {{"g", ":", "r"}, {0, 0}, {"--", "--", "sg"}},
        {{"g #", "b r"}, {1, 0}, {"-- --", "sb sg"}},
        {{"g y", "b r"}, {1, 0}, {"sg --", "sb sy"}},
        {{"g", "$", "r"}, {0, 0}, {"--", "--", "sg"}},
    };
    for (const auto& [before, zapped, after] : cases) {
        LookAhead(Level(before)).SimItemZap(zapped.col, zapped.row);
        EXPECT_EQ(SimPicture(), after);
    }
    // Read from the last case: the $ item left the board at the bottom and g took its place.
    EXPECT_EQ(sim->GetCurrState().GetTally().totalItemsDropped, 1);
}

TEST_F(BoardSimTest, PortalsAndShiftersCarryItems) {
    LevelData portal = Level({"# # r", "g # b"});
    // The portal leads from (0,0) to (2,1). Zapping the red at its far end makes room, and g comes
    // through to lie on b.
    portal.portalSpecs = {{0, 0, 2, 1}};
    LookAhead(portal).SimItemZap(2, 1);
    EXPECT_EQ(SimPicture(), (BoardPicture{"-- -- sg", "-- -- sb"}));

    LevelData ring = Level({"r g b y"});
    ring.shifterSpecs = ShifterRing({{0, 0, "right"}, {1, 0, "right"}, {2, 0, "right"}, {3, 0, "right"}});
    // One round allows one step of the ring: y goes round from column 3 to 0, and the gap moves
    // from 0 to 1.
    LookAhead(ring, 1).SimItemZap(0, 0);
    EXPECT_EQ(SimPicture(), BoardPicture{"sy -- sg sb"});
}

TEST_F(BoardSimTest, ChainsStopAfterTheAllowedRounds) {
    const LevelData level = Level({"# # r", "r r g"});
    // Zapping g lets the red above fall between the other reds, and the match of three is worth 3.
    // With no rounds allowed, that match is never counted.
    LookAhead(level, 1).SimItemZap(2, 0);
    EXPECT_EQ(sim->GetCurrSimValue(), 3);
    LookAhead(level, 0).SimItemZap(2, 0);
    EXPECT_EQ(sim->GetCurrSimValue(), 0);
}

TEST_F(BoardSimTest, OnlyItsOwnZapItemsGoOffAndEachOnce) {
    // The g- is a zap item of the live board. Had it gone off along its row, reds would have been
    // counted.
    LookAhead(Level({"r r g- b r"})).SimItemZap(2, 0);
    EXPECT_EQ(sim->GetCurrState().GetZapCount("red"), 0u);

    // The two copies in one row set each other off, and the clock stands still in a test.
    LookAhead(Level({"S g- r g r g"})).SimCombineItems(0, 0, 1, 0);
    // The plain greens in columns 3 and 5 have become copies of the g- item, and the reds at 2 and
    // 4 are gone.
    EXPECT_EQ(SimPicture(), BoardPicture{"-- -- -- hg -- hg"});
    EXPECT_EQ(sim->GetCurrState().GetTally().totalScore, 30000u + 5000 + 3000);
}

TEST_F(BoardSimTest, CandidatesLeaveNoTraceOnEachOtherOrOnTheBoard) {
    LookAhead(Level({"S g@ r g", "r b| r* g", "b r g r"}));
    const BoardPicture live = Picture();
    const BoardPicture snapshot = SimPicture();
    for (const SpotPair& move : board->GetAllValidMoves()) {
        if (board->SpotsCanCombineItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow))
            sim->SimCombineItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow);
        else
            sim->SimSwapItems(move.sourceCol, move.sourceRow, move.targetCol, move.targetRow);
        EXPECT_GT(sim->GetCurrSimValue(), 0);
        sim->Reset();
        EXPECT_EQ(SimPicture(), snapshot);
        EXPECT_EQ(sim->GetCurrSimValue(), 0);
    }
    sim->SimItemZap(0, 0, "vzap", "red");
    // The column's other cells are listed first and the zapped cell itself comes last.
    EXPECT_EQ(sim->GetOverrideItemZapPosList(), (CellList{{0, 1}, {0, 2}, {0, 0}}));
    sim->CleanUp();
    EXPECT_EQ(Picture(), live);
    // The picture has 4 times 3 items. More than 12 would mean that copies were left on the board.
    EXPECT_EQ(board->FindAll<Item>().size(), 12u);
    EXPECT_EQ(board->GetScore(), 0u);
}

// A copy that has served many candidates must value the next as a fresh one would, whatever the others left behind:
// fallen and slid items, cleared lines, zap items made by matches, colours that the snapshot did not have.
TEST_F(BoardSimTest, AUsedCopyValuesEveryCandidateAsAFreshOne) {
    LevelData level = Level({"r g # b y r g", "g : b r y g b", "b r g- y r b y", "y b r g| b y r", "r y g b r* g b",
                             "g r y r b r@ y", "b # r y g y r"},
                            {{"red", 50}, {"zapspots", 20}, {"score", 90000}});
    // The second pass empties emitterSpecs, and the level stays that way, so the pass that still
    // has them must come first.
    for (const bool refilled : {false, true}) {
        if (refilled)
            level.emitterSpecs.clear();
        LookAhead(level, 4);
        // Puts all that a candidate can change into one text, so that a single comparison covers
        // it. A spot is written as column times 100 plus row: column 3, row 5 gives 305.
        const auto outcome = [&](BoardSim& copy) {
            std::string items;
            for (int col = 0; col < board->GetBoardCols(); ++col)
                for (int row = 0; row < board->GetBoardRows(); ++row)
                    if (const Ref<Item> item = copy.GetCurrState().GetSpotItem({col, row}))
                        items += fmt::format("{}{},{} ", item->flavor, item->GetColor(), col * 100 + row);
            const SimTally& tally = copy.GetCurrState().GetTally();
            return fmt::format("{} {} {} {} | {}", copy.GetCurrSimValue(), tally.totalScore, tally.totalSpotsZapped,
                               copy.GetCurrState().GetZapCount("red"), items);
        };
        unsigned seed = 0;
        for (const auto& [flavor, color] :
             {std::pair<std::string, std::string>{}, {"hvzap", "red"}, {"szap", "blue"}}) {
            for (int col = 0; col < board->GetBoardCols(); ++col) {
                for (int row = 0; row < board->GetBoardRows(); ++row) {
                    Random::Seed(++seed);
                    sim->Reset();
                    sim->SimItemZap(col, row, flavor, color);
                    BoardSim fresh(*board, {}, 4, 1.0f, false);
                    // The same seed is set again after the fresh copy is built, so both copies
                    // start their move with the same random numbers. Without it, random choices
                    // alone could make them differ.
                    Random::Seed(seed);
                    fresh.SimItemZap(col, row, flavor, color);
                    EXPECT_EQ(outcome(*sim), outcome(fresh)) << flavor << " at " << col << "," << row;
                }
            }
        }
    }
}

TEST_F(BoardSimTest, AShuffleIsAnsweredExactlyWhenItLeavesAMove) {
    LookAhead(Level({"r g r b r"}));
    int answered = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        sim->Reset();
        const bool hasAnswer = sim->SimShuffle({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}).has_value();
        std::string reds;
        for (int col = 0; col < 5; ++col)
            reds += sim->GetCurrState().GetSpotItem({col, 0})->color == "red" ? 'r' : '.';
        // With three reds in five spots, one swap can line them up only from "rr.r" or "r.rr",
        // which is 4 of the 10 arrangements. "r.r.r" has no such swap.
        EXPECT_EQ(hasAnswer, reds.find("rr.r") != reds.npos || reds.find("r.rr") != reds.npos) << reds;
        answered += hasAnswer;
    }
    // Without this, a shuffle that never left a move would pass all the comparisons above.
    EXPECT_GT(answered, 0);
}

} // namespace
} // namespace flonk
