/*
 * Plays contests against the zapbot and checks whose turn it is, whose zaps count for whom, when
 * the zapbot moves and how the level ends. Walls split the usual picture in two: the player
 * completes the reds on the left, which leaves the blues on the right as the zapbot's move. Play
 * runs on until the zapbot has answered, so tests that look into its turn use Drag and wait for
 * the turn to pass. The skill level is set on GameManager before the level starts, since goals and
 * results depend on it.
 */
#include "board/moves/Zapbot.h"
#include "hub/player/LevelTrySpec.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class VersusTest : public BoardTest {
protected:
    void StartContest(const BoardPicture& picture, LevelGoalSpec goal) {
        LevelData level = LevelFromPicture(picture);
        level.gameMode = "versus";
        level.levelGoalSpecs = {goal};
        Start(level);
    }
};

TEST_F(VersusTest, TheZapbotAnswersEachMoveAndKeepsItsOwnCounts) {
    StartContest({"_ r _ # _ b _", "r g r # b g b"}, {"zapspots", 9});
    Play({1, 1}, {1, 0});

    EXPECT_FALSE(board->IsVersusOpponentTurn());
    EXPECT_EQ(board->GetUsedMoveCount(), 1u);
    // The zapbot's move adds to its own counts and not to the moves used, which stay at 1.
    EXPECT_EQ(board->GetOpponentZapCount("blue"), 3u);
    EXPECT_EQ(board->GetPlayerZapCount("blue"), 0u);
    EXPECT_EQ(board->GetOpponentScore(), 0u);
    EXPECT_TRUE(SpotAt(4, 0)->IsOppZapped());

    // A spot belongs to one side at a time. Each side had taken three; when the player zaps one of
    // the zapbot's, the counts become 3 + 1 = 4 and 3 - 1 = 2.
    board->SetSpotZapped(SpotAt(4, 0));
    EXPECT_EQ(board->GetPlayerZapCount("zapspots"), 4u);
    EXPECT_EQ(board->GetOpponentZapCount("zapspots"), 2u);
}

// The zapbot starts its swap a second after the turn passes to it, and lights nothing before.
TEST_F(VersusTest, TheZapbotPlaysOneSecondAfterTheTurnPasses) {
    StartContest({"_ r _ # _ b _", "r g r # b g b"}, {"zapspots", 9});
    BoardDriver::Drag({1, 1}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return board->IsVersusOpponentTurn(); }, 3));
    const std::uint64_t passedOn = Time::FrameCount();
    bool anySpotLit = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The pulse is read before the busy test, so the look that ends the wait is covered
            // too.
            anySpotLit |= SpotAt(5, 1)->IsPulsing() || SpotAt(5, 0)->IsPulsing();
            return SpotAt(5, 1)->IsBusy() && SpotAt(5, 0)->IsBusy();
        },
        3));
    // Sixty frames are one second at the 60 frames a second at which the tests run.
    EXPECT_EQ(Time::FrameCount() - passedOn, 60u);
    EXPECT_FALSE(anySpotLit);

    ASSERT_TRUE(RunUntil([&] { return !board->IsVersusOpponentTurn(); }, 5));
    EXPECT_EQ(board->GetOpponentZapCount("blue"), 3u);
}

// A piece at work cannot be moved, so the zapbot would find too few moves on a board that has not come to rest. It
// plays once the board rests, looking again every quarter of a second.
TEST_F(VersusTest, TheZapbotWaitsForTheBoardToRest) {
    StartContest({"_ r _ # _ b _", "r g r # b g b"}, {"zapspots", 9});
    BoardDriver::Drag({1, 1}, {1, 0});
    ASSERT_TRUE(RunUntil([&] { return board->IsVersusOpponentTurn(); }, 3));
    // Stands in for a piece still at work. It lies on the player's side, so it takes no part in
    // the zapbot's move.
    SpotAt(0, 1)->SetIsBusy();
    // A swap shows first in the busy spot and later in the zap count; with both, a move is noticed
    // even when its spot is free again.
    const auto hasMoved = [&] { return SpotAt(5, 1)->IsBusy() || board->GetOpponentZapCount("blue") > 0; };
    // Longer than the usual second, so a zapbot that went by the clock alone would have moved by
    // now.
    RunFor(1.5);
    EXPECT_FALSE(hasMoved());

    SpotAt(0, 1)->ClearIsBusy();
    const std::uint64_t restedOn = Time::FrameCount();
    ASSERT_TRUE(RunUntil(hasMoved, 1));
    EXPECT_LE(Time::FrameCount() - restedOn, 15u);
    ASSERT_TRUE(RunUntil([&] { return !board->IsVersusOpponentTurn(); }, 5));
    EXPECT_EQ(board->GetOpponentZapCount("blue"), 3u);
}

TEST_F(VersusTest, ACombinationEndsThePlayersTurnAtOnce) {
    StartContest({"_ r _ # g| # _ b _", "r g r # g* # b g b"}, {"score", 9'000'000});
    BoardDriver::Drag({4, 1}, {4, 0});
    ASSERT_TRUE(RunUntil([&] { return board->AnyMovesUsed(); }, 1));
    // This swap would complete the reds if the turn were still the player's. It is refused, so the
    // count of used moves stays at 1.
    Play({1, 1}, {1, 0});
    EXPECT_EQ(board->GetUsedMoveCount(), 1u);
    EXPECT_GT(board->GetOpponentScore(), 0u);
}

TEST_F(VersusTest, TheZapbotMayStillWinAfterThePlayersLastMove) {
    LevelData level = LevelFromPicture({"_ r _ # _ b _", "r g r # b g b"});
    level.gameMode = "versus";
    level.levelGoalSpecs = {{"blue", 3}};
    // The player spends the only move on red. The level must not end there, because the zapbot's
    // answer brings the three blues that the goal asks for.
    level.initMoveCount = 1;
    Start(level);
    Play({1, 1}, {1, 0});
    EXPECT_EQ(BoardDriver::Result(), "defeat");
    EXPECT_TRUE(board->IsVersusLevelDefeat());
}

TEST_F(VersusTest, AWinNamesTheSkillAndLeavesTheZapbotNoTurn) {
    for (const auto& [skill, result] : {std::pair{"easy", "victory1"}, {"medium", "victory2"}, {"hard", "victory3"}}) {
        GameManager::SetZapbotSkillLevel(skill);
        StartContest({"_ r _ # _ b _", "r g r # b g b"}, {"red", 3});
        // The three reds meet the goal at once, so the blue count stays at zero: the zapbot never
        // gets to its waiting move.
        Play({1, 1}, {1, 0});
        EXPECT_EQ(GameManager::GetLastLevelTrySpec()->result, result);
        EXPECT_EQ(board->GetOpponentZapCount("blue"), 0u);
    }
}

TEST_F(VersusTest, AZapbotWithoutAMoveForfeitsItsTurn) {
    StartContest({"_ r _", "r g r"}, {"blue", 3});
    ExpectProblem("forfeiting turn");
    // The forfeit has to be reported, while the failed shuffle may be reported or not.
    AllowProblem("ShuffleItems found no valid way");
    Play({1, 1}, {1, 0});
    EXPECT_FALSE(board->IsVersusOpponentTurn());
}

// The zapbot's turn turns the ring as a move would, though it had no move to make.
TEST_F(VersusTest, AForfeitedTurnStillShiftsAtOnce) {
    LevelData level = LevelFromPicture({"_ r _ # b y", "r g r # y b"});
    level.gameMode = "versus";
    level.levelGoalSpecs = {{"blue", 30}};
    level.shifterSpecs = ShifterRing({{4, 0, "right"}, {5, 0, "up"}, {5, 1, "left"}, {4, 1, "down"}});
    Start(level);
    ExpectProblem("forfeiting turn");
    AllowProblem("ShuffleItems found no valid way");
    Play({1, 1}, {1, 0});
    Settle();
    // A yellow item shows as "_" here. Two shifts carry each item of the ring to the opposite
    // corner, where an item of the same color stood, so blue is again top left and bottom right. A
    // single shift would have put it in the other two corners.
    EXPECT_EQ(Picture(), (BoardPicture{". . . # b _", "_ g _ # _ b"})) << "a shift for each side";
    // The turn has to close by itself and not through the safety net.
    EXPECT_FALSE(log.Contains("IdleSafetyNet found unfinished"));
}

TEST_F(VersusTest, TheStrongerZapbotsGoForTheirGoal) {
    const SpotPair redMove{1, 0, 1, 1};
    const SpotPair blueMove{5, 0, 5, 1};
    // Red stands first in the list of valid moves, so a zapbot that just took the first would fail
    // on the blue goal.
    for (const auto& [goal, move] : {std::pair{"red", redMove}, {"blue", blueMove}}) {
        StartContest({"_ r _ # _ b _", "r g r # b g b"}, {goal, 9});
        EXPECT_EQ(Zapbot::ChooseByGoals(*board, board->GetAllValidMoves()), move);
        EXPECT_EQ(Zapbot::ChooseByLookAhead(*board, board->GetAllValidMoves()), move);
    }
}

TEST_F(VersusTest, TheRaceIsShorterAgainstAWeakerZapbot) {
    rules.dataSourceName = levelSources::zapbot1;
    for (const auto& [skill, count] : {std::pair{"easy", 16u}, {"medium", 18u}, {"hard", 21u}}) {
        GameManager::SetZapbotSkillLevel(skill);
        StartContest({"r"}, {"zapspots", 21});
        // The goal is cut while the level is built: 21 spots become 16 or 18, and against the hard
        // zapbot remain 21.
        EXPECT_EQ(board->GetLevelGoalList().front().count, count);
    }
}

} // namespace
} // namespace flonk
