/*
 * Follows level tries to their end: victory, defeat, rescue, abandonment and the change to a mini
 * game. Most tests build the fixture's one board with a different goal and move count, so that the
 * same single move wins, loses or decides nothing. They then compare the driver's result with the
 * player's lives and the last logged try, which stays empty until a try is really over.
 */
#include "arcade/pong/MiniGame3.h"
#include "arcade/pong/MiniGame3Brick.h"
#include "engine/audio/AudioSource.h"
#include "hub/player/LevelTrySpec.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

class EndingTest : public BoardTest {
protected:
    EndingTest() { rules.dataSourceName = levelSources::mainChapters; }

    // One move, at (1, 1), zaps three red items.
    void StartWithGoal(LevelGoalSpec goal, unsigned moveCount) {
        // Exchanging the red at (1, 1) with the green below it fills the bottom left with r r r.
        // Column 6 holds two blue pieces, one above the other, which a rescued try can still use
        // to reach a blue goal.
        LevelData level = LevelFromPicture({"_ r _ # g| # b|", "r g r # g- # b-"});
        level.levelGoalSpecs = {goal};
        level.initMoveCount = moveCount;
        Start(level);
    }

    void PlayTheMove() { Play({1, 1}, {1, 0}); }
    static LevelTrySpec LastTry() { return GameManager::GetLastLevelTrySpec().value(); }
};

TEST_F(EndingTest, AWinFiresTheLeftoversReturnsTheLifeAndIsLogged) {
    const unsigned lives = GameManager::GetLives();
    StartWithGoal({"red", 3}, 5);
    BoardDriver::Drag({1, 1}, {1, 0});
    // Half a second stops in the middle of the try, where the life is already taken; only the
    // victory after Settle gives it back.
    RunFor(0.5);
    EXPECT_EQ(GameManager::GetLives(), lives - 1);
    Settle();

    EXPECT_EQ(BoardDriver::Result(), "victory");
    EXPECT_TRUE(board->GetSpecialItemZapList().empty());
    EXPECT_EQ(GameManager::GetLives(), lives);
    EXPECT_EQ(LastTry().result, "victory");
    // Five moves less the one played leave 4.
    EXPECT_EQ(LastTry().leftoverMoveCount, 4u);
    EXPECT_EQ(LastTry().score, board->GetScore());
}

TEST_F(EndingTest, ADefeatIsLoggedOnlyOnLeavingAndARescueContinuesTheTry) {
    const unsigned lives = GameManager::GetLives();
    StartWithGoal({"blue", 2}, 1);
    PlayTheMove();
    EXPECT_EQ(BoardDriver::Result(), "defeat");
    EXPECT_FALSE(GameManager::GetLastLevelTrySpec());

    // These 30 seconds pass between defeat and rescue. The total time checked below stays under
    // 15, so the wait must not count as playing time.
    RunFor(30);
    board->RestoreLevelTry(5);
    Play({6, 1}, {6, 0});
    EXPECT_EQ(LastTry().result, "victory");
    EXPECT_EQ(LastTry().rescueCount, 1u);
    EXPECT_LT(LastTry().totalTime, 15u);
    EXPECT_EQ(GameManager::GetLives(), lives);
}

TEST_F(EndingTest, AbandoningLogsATryOnlyAfterAMove) {
    StartWithGoal({"blue", 9}, 5);
    board->AbandonLevelTry();
    EXPECT_FALSE(GameManager::GetLastLevelTrySpec());

    // Nine blue items are out of reach of one red move, so the try is still open when it is
    // abandoned.
    StartWithGoal({"blue", 9}, 5);
    PlayTheMove();
    // Abandoning from a paused game must also lift the pause, which the last expectation checks.
    board->PauseLevelTry();
    board->AbandonLevelTry();
    EXPECT_EQ(LastTry().result, "abort");
    EXPECT_FALSE(GameManager::IsGamePaused());
}

TEST_F(EndingTest, ALevelThatIsOverFromTheStartEnds) {
    // Both goals ask for 0, yet the outcomes differ: the score goal with moves in hand is a
    // victory, while the red goal with no moves is a defeat.
    StartWithGoal({"score", 0}, 5);
    EXPECT_EQ(BoardDriver::Result(), "victory");
    StartWithGoal({"red", 0}, 0);
    EXPECT_EQ(BoardDriver::Result(), "defeat");
}

TEST_F(EndingTest, ABoardThatNeverRestsEndsAllTheSame) {
    LevelData level = LevelFromPicture({".", "."});
    // Stars drop out at the bottom and the emitter supplies nothing else, so the cell keeps
    // emptying and Settle would be no use here. The goal of one star is met early, but the result
    // comes only between 29 and 35 seconds, when the board stops waiting for rest.
    level.emitterSpecs = {{.col = 0, .row = 1, .emitItemSpecs = {{.flavor = "staritem", .rate = 100}}}};
    level.levelGoalSpecs = {{"staritem", 1}};
    Build(level);
    RunFor(29);
    EXPECT_EQ(BoardDriver::Result(), "");
    RunFor(6);
    EXPECT_EQ(BoardDriver::Result(), "victory");

    Build(level);
    // Skipping the scoring brings the same endless board to its result within 4 seconds.
    board->SkipVictoryScoring();
    RunFor(4);
    EXPECT_EQ(BoardDriver::Result(), "victory");
}

TEST_F(EndingTest, AHostThatTracksNothingNeverEndsAndCostsNoLife) {
    rules.trackVictoryDefeat = false;
    const unsigned lives = GameManager::GetLives();
    // The one move both meets the goal and uses up the last move, so either ending would show if
    // the board tracked them.
    StartWithGoal({"red", 1}, 1);
    PlayTheMove();
    RunFor(5);
    EXPECT_FALSE(board->IsEndLevelInProgress());
    EXPECT_EQ(GameManager::GetLives(), lives);
}

TEST_F(EndingTest, BothSoundSourcesFollowTheVolume) {
    StartWithGoal({"red", 3}, 5);
    GameManager::SetSoundVolume(0);
    for (const char* name : {"soundAudioSource", "soundAudioSource2"})
        EXPECT_EQ(board->Find(name).As<AudioSource>()->Volume(), 0);
    EXPECT_GT(board->GetMusicAudioSource()->Volume(), 0);
}

TEST_F(EndingTest, TheBoardBlowsUpInThreeSecondsAndMakesWayForAMiniGame) {
    StartWithGoal({"red", 3}, 5);
    board->BeginMiniGame("minigame3", "level8");
    // The two waits, 2.9 and then 0.3 seconds, bracket the moment of the change at three seconds.
    RunFor(2.9);
    EXPECT_FALSE(Root().Find<MiniGame3>());
    RunFor(0.3);

    ASSERT_TRUE(Root().Find<MiniGame3>());
    EXPECT_EQ(Root().FindAll<MiniGame3Brick>().size(), 90u);
    // The old board's spots and items still exist behind the mini game and are merely hidden.
    EXPECT_FALSE(SpotAt(0, 0)->IsShown());
    EXPECT_FALSE(ItemAt(0, 0)->IsShown());
    // Once the mini game has taken over, a request to pause the level no longer pauses the game.
    board->PauseLevelTry();
    EXPECT_FALSE(GameManager::IsGamePaused());
}

} // namespace
} // namespace flonk
