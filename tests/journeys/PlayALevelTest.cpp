// The board in the real level scene, played through the driver.
#include "arcade/marbles/MiniGame2.h"
#include "board/BoardSceneRefs.h"
#include "driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerDataManager.h"
#include "hub/player/PowerupDataManager.h"
#include "screens/level/endings/LevelVictoryUI.h"
#include "screens/level/powerups/PowerupActivateUI.h"
#include "support/BoardTest.h"

namespace flonk {
namespace {

using testing::HasSubstr;

class PlayALevelTest : public BoardTest {
protected:
    // Takes the level through a file, as the driver's command expects a path. The board is looked
    // up last, because a Ref from an earlier scene does not follow to the new one.
    void Open(const LevelData& level) {
        Files::Write(TempPath("level.json"), ToJson(level));
        driver.Run("level " + TempPath("level.json"));
        driver.Run("settle");
        driver.Run("wait 1"); // for the curtain
        board = BoardDriver::FindBoard();
    }

    void MakeAMove() {
        // With no valid move, at(0) throws instead of reading past the end of an empty list.
        const SpotPair move = board->GetAllValidMoves().at(0);
        Play(move.Source(), move.Target());
    }

    void TapAndWait(const std::string& target) {
        driver.Tap(target);
        RunFor(0.5);
    }

    // The shuffle message and the powerup guides share this one panel, so true does not tell which
    // of them is up.
    bool IsGuideShown() const { return board->GetSceneRefs().powerupActivateUI->IsShown(); }

    // 999 reds are out of reach in the few moves the tests make, so a test that keeps this goal is
    // not cut short by a victory.
    LevelData level{.levelId = "journey",
                    .boardCols = 8,
                    .boardRows = 8,
                    .precreateItems = true,
                    .levelGoalSpecs = std::vector<LevelGoalSpec>{{"red", 999}},
                    .initMoveCount = 30,
                    .title = "a journey"};
    Driver driver;
};

TEST_F(PlayALevelTest, TheDriverReportsWhatAMoveDid) {
    // The top line of the picture is row 1. Swapping the g at (1,0) with the r above it completes
    // three reds in row 0, the one valid move.
    level = LevelFromPicture({"_ r _", "r g r"});
    level.levelGoalSpecs = {{"red", 4}};
    Open(level);
    EXPECT_THAT(driver.Answer("board"), HasSubstr(R"("validMoves":[[1,0,1,1]],"result":"")"));

    // The drag runs opposite to the reported move, from (1,1) down to (1,0), and makes the same
    // swap. Three reds go, so a goal of 4 has 1 remaining.
    driver.Run("drag 1 1 1 0");
    driver.Run("settle");
    const std::string report = driver.Answer("board");
    EXPECT_THAT(report, HasSubstr(R"("moves":19)"));
    EXPECT_THAT(report, HasSubstr(R"("zapCounts":{"red":3,"symbolred":3})"));
    EXPECT_THAT(report, HasSubstr(R"("goals":[{"flavor":"red","count":4,"remaining":1}])"));
    for (const char* offTheBoard : {"zap 9 9", "cell 9 9", "cell -1 0", "drag 1 1 1 9"})
        EXPECT_THAT(driver.Answer(offTheBoard), HasSubstr(R"("ok":false,"error":"no such cell")")) << offTheBoard;
}

TEST_F(PlayALevelTest, AReplayLogsTheDefeatAndTheSongGoesOn) {
    GameManager::SetMusicOn(true);
    // The only move is spent before the replay, so the try counts as a defeat and not as an abort.
    level.initMoveCount = 1;
    Open(level);
    MakeAMove();
    RunFor(2);
    // Clip and time are noted now because the replay brings a new board. A later time than this
    // one shows that the song was not started afresh.
    const AudioClip song = board->GetMusicAudioSource()->Clip();
    const float songTime = board->GetMusicAudioSource()->PlayTime();

    TapAndWait("replay");
    board = BoardDriver::FindBoard();
    EXPECT_EQ(board->GetRemainingMoveCount(), 1u);
    EXPECT_EQ(GameManager::GetLastLevelTrySpec()->result, "defeat");
    EXPECT_EQ(board->GetMusicAudioSource()->Clip().Name(), song.Name());
    EXPECT_GT(board->GetMusicAudioSource()->PlayTime(), songTime);
}

TEST_F(PlayALevelTest, AbandoningFromThePauseScreenLogsAnAbort) {
    Open(level);
    MakeAMove();
    TapAndWait("#pauseButton");
    TapAndWait("abandon");
    EXPECT_EQ(GameManager::GetLastLevelTrySpec()->result, "abort");
    // The Ref turns false when its board is destroyed, which shows that the level scene has gone.
    EXPECT_TRUE(RunUntil([this] { return !board; }, 3));
}

TEST_F(PlayALevelTest, AChapterKeyIsExplainedEarnedAndCelebrated) {
    level = LevelFromPicture({"r- r| _ _"});
    level.levelGoalSpecs = {{"red", 1}};
    const ChapterKeyLevelExtraConfigSpec key{"bonusgoal2", R"({"targetCount":1})", "minigame2"};
    // The suite has to be written before the driver opens chapter 2, level 1 from it. The extra is
    // tied to the level by its id.
    WriteAsset("Levels/LevelSuiteMC002.json",
               ToJson(LevelSuiteSO{.levels = {level}, .levelExtras = {{level.levelId, "chapterkey", ToJson(key)}}}));

    driver.Run("level main 2 1");
    board = BoardDriver::FindBoard();
    RunFor(1);
    // The key's card holds the game paused, so it must be dismissed before the drag.
    EXPECT_TRUE(GameManager::IsGamePaused());
    TapAndWait("got it");
    driver.Run("drag 0 0 1 0");
    ASSERT_TRUE(RunUntil([this] { return bool(Root().Find<MiniGame2>()); }, 15));
    // The key is earned as soon as the level is won, while the victory screen waits until the mini
    // game is over and its info button tapped.
    EXPECT_TRUE(GameManager::GetPlayerDataManager().IsUnlockableComplete("chapterkey", level.levelId));
    EXPECT_FALSE(board->GetSceneRefs().victoryUI->IsShown());

    const auto miniGame = Root().Find<MiniGame2>();
    EXPECT_THAT(miniGame->Find("infoText").As<Label>()->Text(), testing::StartsWith("special challenge: marble catch"));
    ASSERT_TRUE(RunUntil([&] { return miniGame->IsEndLevelInProgress(); }));
    driver.Tap("#infoButton");
    EXPECT_TRUE(board->GetSceneRefs().victoryUI->IsShown());
}

// The player's part of a won chapter-key level ends where its special challenge begins. The key card that opens
// with it is closed as a player would.
TEST_F(PlayALevelTest, ABotPlaysAChapterKeyLevelUpToItsSpecialChallenge) {
    level = LevelFromPicture({"r- r| _ _"});
    level.levelGoalSpecs = {{"red", 1}};
    const ChapterKeyLevelExtraConfigSpec key{"bonusgoal2", R"({"targetCount":1})", "minigame2"};
    WriteAsset("Levels/LevelSuiteMC002.json",
               ToJson(LevelSuiteSO{.levels = {level}, .levelExtras = {{level.levelId, "chapterkey", ToJson(key)}}}));

    driver.Run("level main 2 1");
    RunFor(1);
    ASSERT_TRUE(Root().Find("chapterKeyDetailCanvas")->IsActive());
    driver.Run("bot bestmove");
    EXPECT_TRUE(Root().Find<MiniGame2>());
}

TEST_F(PlayALevelTest, ThePlaygroundLendsEachPowerupOnce) {
    level.levelId = "be017c1b5d4349d7aae752779a6bad6b";
    Open(level);
    // Looked up anew at each call, since every powerup changes the board. The anchors keep out
    // flavors that merely contain "symbol", and the first and last item serve as the two cells of
    // a swap.
    const auto plainCells = [this] {
        const auto items = board->GetItemList("^symbol$");
        return CellList{items.front()->GetCell(), items.back()->GetCell()};
    };

    ASSERT_EQ(GameManager::GetPlayerPowerupList(true).size(), 9u);
    for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(true)) {
        SCOPED_TRACE(powerup.internalName);
        const unsigned stock = GameManager::GetPowerupCount(powerup.internalName);
        TapAndWait(powerup.displayName);
        // Cancelling must not use up the loan: the same powerup is taken again right after.
        TapAndWait("cancel");
        EXPECT_FALSE(board->IsPowerupActive());

        TapAndWait(powerup.displayName);
        ASSERT_TRUE(board->IsPowerupActive());
        BoardDriver::Tap(plainCells()[0]);
        Settle();
        if (powerup.internalName == "swap")
            BoardDriver::Tap(plainCells()[1]);
        Settle();
        EXPECT_FALSE(IsGuideShown());

        // A second activation after use must do nothing, and the player's own stock must read as
        // it did before the loan.
        board->ActivatePowerup(powerup.internalName);
        EXPECT_FALSE(board->IsPowerupActive());
        EXPECT_EQ(GameManager::GetPowerupCount(powerup.internalName), stock);
    }
    EXPECT_EQ(board->GetUsedMoveCount(), 0u);
}

TEST_F(PlayALevelTest, TheShuffleMessageNeverCoversAGuideAndGoesWhenAShuffleWorks) {
    ExpectProblem("ShuffleItems found no valid way");
    // One each of r, g and b can never make three alike, so every shuffle fails and the message
    // comes up.
    Open(LevelFromPicture({"r g b . ."}));
    RunFor(4);
    EXPECT_TRUE(IsGuideShown());

    GameManager::IncPowerupCount("itemzap", 1);
    board->ActivatePowerup("itemzap");
    // Longer than the message took to appear above, so it had time to cover the guide; the cancel
    // button must still be there to tap.
    RunFor(5);
    TapAndWait("cancel");
    EXPECT_FALSE(board->IsPowerupActive());

    RunFor(3);
    EXPECT_TRUE(IsGuideShown());
    // Now there are three reds, and a shuffle can reach an order such as r r g r b, where one swap
    // lines them up. The message then has to go by itself.
    board->CreateSpotItem(3, 0, "symbol", "red");
    board->CreateSpotItem(4, 0, "symbol", "red");
    EXPECT_TRUE(RunUntil([this] { return !IsGuideShown(); }, 10));
}

TEST_F(PlayALevelTest, ABotPlaysAContestForSpotsToItsEndAtEachSkill) {
    level.gameMode = "versus";
    level.levelGoalSpecs = {{"zapspots", 25}};
    for (const char* skill : {"easy", "medium", "hard"}) {
        driver.Run(std::string("set skill ") + skill);
        Open(level);
        EXPECT_THAT(driver.Answer("bot bestmove"), testing::ContainsRegex(R"re("result":"(victory|defeat)")re"));

        unsigned playerSpots = 0;
        unsigned opponentSpots = 0;
        // Counts the spots afresh from the board to check the running tallies of both sides. The
        // last check asks that each side took at least one, so that neither tally matches merely
        // by being zero.
        for (const Ref<Spot>& spot : board->FindAll<Spot>()) {
            playerSpots += spot->IsZapped();
            opponentSpots += spot->IsOppZapped();
        }
        EXPECT_EQ(board->GetPlayerZapCount("zapspots"), playerSpots);
        EXPECT_EQ(board->GetOpponentZapCount("zapspots"), opponentSpots);
        EXPECT_GT(std::min(playerSpots, opponentSpots), 0u);
    }
}

} // namespace
} // namespace flonk
