/*
 * Runs the bots that play levels by themselves. Some tests ask a bot for its next move on a drawn
 * board; others let TestBotDirector play a whole level and read the log or the requests that reach
 * the server. A run starts with SetBotIndex and is over when IsRunning turns false. Whether it
 * counts depends on one bot having played it without a pause.
 */
#include "sim/bots/TestBotDirector.h"
#include "support/BoardTest.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

// The order must match that of TestBot::MakeAll and of the director's list, because these values
// are used as indexes into both.
enum Bot { firstMove, lowestMove, randomMove, bestMove };

class TestBotTest : public BoardTest {
protected:
    void StartFullBoard(unsigned moves, std::vector<LevelGoalSpec> goals) {
        LevelData level{.levelId = "bots", .boardCols = 7, .boardRows = 7, .initMoveCount = moves};
        level.precreateItems = true;
        level.levelGoalSpecs = std::move(goals);
        Start(level);
        // Each start brings a new board, so the director has to be fetched again afterwards.
        director = TestBotDirector::Of(*board);
    }

    void PlayOut() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !director->IsRunning(); }, 300));
    }

    Ref<TestBotDirector> director;
};

TEST_F(TestBotTest, EachBotHasItsOwnTaste) {
    // Swapping (2,0) with (3,0) makes three blues in the bottom row, the lowest match. Moving the
    // red from (2,1) up to (2,2) makes five in a row, which the best bot prefers.
    Start({"g g b g #", "_ _ _ _ _", "r r b r r", "_ _ r _ _", "b b g b #"});
    const auto bots = TestBot::MakeAll();
    EXPECT_EQ(bots[firstMove]->GetNextMove(*board).spotPair, board->GetAllValidMoves().front());
    EXPECT_EQ(bots[lowestMove]->GetNextMove(*board).spotPair, (SpotPair{2, 0, 3, 0}));
    EXPECT_EQ(bots[bestMove]->GetNextMove(*board).spotPair, (SpotPair{2, 1, 2, 2}));

    Start({"r g b"});
    EXPECT_EQ(bots[randomMove]->GetNextMove(*board).flavor, "");
}

TEST_F(TestBotTest, TheBestBotMovesEvenWhenEveryMoveDoesHarm) {
    LevelData level = LevelFromPicture({"r r #", "r g r"});
    level.gameMode = "versus";
    level.levelGoalSpecs = {{"zapspots", 5}};
    Start(level);
    // These four cells are the square that the reds fill when (1,0) and (2,0) change places, so
    // filling it wins no new spot.
    for (const Cell cell : CellList{{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        board->GetSpot(cell)->SetIsZapped();
    EXPECT_NE(TestBot::MakeAll()[bestMove]->GetNextMove(*board).flavor, "");
}

TEST_F(TestBotTest, AWholeRunIsLogged) {
    for (const int bot : {firstMove, lowestMove, randomMove, bestMove}) {
        StartFullBoard(3, {{"score", 1000}, {"trackcar", 1}, {"staritem", 1}, {"zapcar", 0}});
        director->SetBotIndex(bot);
        PlayOut();
        // 25 percent is one goal out of four, so the score goal and zapcar, whose count is 0,
        // cannot both have been taken as done.
        EXPECT_TRUE(log.Contains("TestBotDirector.LogBotLevelTry player level 1 " +
                                 director->GetTestBots()[bot]->botName +
                                 " result defeat remmoves 0 shuffles 0 pctcmplt 25 "));
    }
    StartFullBoard(3, {{"score", 1000}});
    director->SetBotIndex(bestMove);
    PlayOut();
    EXPECT_TRUE(log.Contains("bestmove result victory"));
}

TEST_F(TestBotTest, OnlyOneBotsRunCountsAndAPauseEndsIt) {
    StartFullBoard(4, {{"staritem", 1}});
    director->SetBotIndex(7);
    EXPECT_FALSE(director->IsRunning());
    director->SetBotIndex(firstMove);
    ASSERT_TRUE(RunUntil([&] { return board->AnyMovesUsed(); }));

    // The second bot takes over after the first has moved. It uses up the moves, but the mixed run
    // is not logged.
    director->SetBotIndex(randomMove);
    PlayOut();
    EXPECT_EQ(board->GetRemainingMoveCount(), 0u);
    EXPECT_FALSE(log.Contains("LogBotLevelTry"));

    // A card over the level ends the run, with time stopped or not.
    for (const bool stopTime : {false, true}) {
        StartFullBoard(4, {{"staritem", 1}});
        GameManager::PauseGame(stopTime);
        director->SetBotIndex(firstMove);
        EXPECT_FALSE(director->IsRunning()) << stopTime;
        GameManager::UnPauseGame();
    }

    // One that opens while the bot waits for the board to rest ends it at its next step; the game resuming does not
    // start it again.
    director->SetBotIndex(firstMove);
    ASSERT_TRUE(director->IsRunning());
    // The pause must come before the first move, or the check at the end could not tell whether
    // the bot played on.
    ASSERT_FALSE(board->AnyMovesUsed());
    // Time keeps running during this pause, so the bot reaches its next step while the card is
    // open.
    GameManager::PauseGame(false);
    RunFor(5);
    GameManager::UnPauseGame();
    RunFor(20);
    EXPECT_FALSE(director->IsRunning());
    EXPECT_FALSE(board->AnyMovesUsed());
    EXPECT_FALSE(log.Contains("LogBotLevelTry"));
}

using TestBotReportTest = ServerTest;

TEST_F(TestBotReportTest, RunsAreReportedExceptOnThePlayersOwnLevels) {
    LevelData level{.levelId = "bots", .boardCols = 7, .boardRows = 7, .precreateItems = true, .initMoveCount = 1};
    level.levelGoalSpecs = {{"staritem", 1}};
    Client();
    for (const std::string source : {levelSources::mainChapters, levelSources::player}) {
        GameManager::SetLevelDataSource(source);
        const auto board = Root().Add<Board>("board", std::make_unique<FixedLevelHost>(level, FixedLevelHost::Rules{}));
        // The board gets a frame to set itself up before the director is asked for.
        RunFrame();
        TestBotDirector::Of(*board)->SetBotIndex(firstMove);
        RunFor(30);
        // TakeActions empties the server's list, so each round counts its own requests.
        EXPECT_EQ(std::ranges::count(server.TakeActions(), "mobilebotleveltrynew"),
                  source == levelSources::player ? 0 : 1);
        board->Destroy();
    }
    // Both runs are logged, so only the report to the server is left out for the player's own
    // level.
    EXPECT_EQ(log.Count("LogBotLevelTry"), 2);
}

} // namespace
} // namespace flonk
