/*
 * Plays levels and checks what the player's record makes of them: standings, scores, unlocked
 * levels, restored progress, rewards and pinned counts. GameManager and Player() are two ways to
 * the same record, so a test may change it through one and read it through the other. Several
 * tests call Restart before their last checks, so that the values compared have been saved and
 * read back, not merely held in memory.
 */
#include "hub/HubTest.h"
#include "hub/player/RestoreProgressSpec.h"

namespace flonk {
namespace {

using ProgressTest = HubTest;

TEST_F(ProgressTest, ADefeatAndThenAVictoryUpdateStandingBestScoreTotalsAndTheNextLevel) {
    Play(1, "abort");
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber(""), 1u);
    Play(1, "defeat", 120);
    EXPECT_EQ(Player().GetLevelCompletionSpec("", "main1").status, "defeat");
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber(""), 2u);
    Play(1, "victory", 90);
    EXPECT_EQ(GameManager::GetLastLevelTrySpec(true)->oldCompletionSpec.status, "defeat");
    // Asking with true hands the last try over and clears it, so a second look finds none.
    EXPECT_FALSE(GameManager::GetLastLevelTrySpec());
    Play(3, "victory", 500);
    Play(1, "defeat", 150);
    Restart();

    const LevelCompletionSpec first = Player().GetLevelCompletionSpec("", "main1");
    // Level 1 had four tries: abort, defeat, victory, defeat. The last defeat lifts the best score
    // from 120 to 150 but leaves the standing at victory.
    EXPECT_EQ(std::tie(first.status, first.score, first.tryCount, first.victoryCount),
              std::tuple("victory", 150u, 4u, 1u));
    const PlayerData& record = Player().GetPlayerData();
    // The total adds up the best score of each level, 150 and 500, not the scores of all tries.
    // The abort counts among the 5 tries but in neither victories nor defeats.
    EXPECT_EQ(std::tie(record.score, record.levelTryCount, record.levelVictoryCount, record.levelDefeatCount,
                       record.totalTimePlayed),
              std::tuple(650u, 5u, 2u, 2u, 150u));
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber(""), 4u);
    EXPECT_EQ(Player().GetLevelWinCount("", 0), 2u);
    EXPECT_EQ(Player().GetLevelWinCount("", 1), 1u);
    EXPECT_EQ(Player().GetTotalScore("", 100), 150u);
    EXPECT_FALSE(Player().AnyRecentNonMainLevelTries(1));
}

TEST_F(ProgressTest, TheStandingAgainstTheZapbotOnlyRisesAndCountsAsRecentForAWhile) {
    GameManager::SetLevelDataSource("zapbot1");
    for (const auto& [result, standing] : {std::pair("victory1", "victory1"),
                                           {"defeat", "victory1"},
                                           {"victory3", "victory3"},
                                           {"victory2", "victory3"}}) {
        Play(1, result);
        EXPECT_EQ(Player().GetLevelCompletionSpec("zapbot1", "race1").status, standing);
    }
    Play(3, "victory2");
    // Winning level 3 does not open level 4 here, whereas on the main levels it did.
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber("zapbot1"), 2u);

    // 36 hours lie inside a window of 2 days and outside one of 1 day.
    SkipTime(36 * 60 * minute);
    EXPECT_TRUE(Player().AnyRecentZapbotSkillLevelVictories(2));
    EXPECT_FALSE(Player().AnyRecentZapbotSkillLevelVictories(1));
    EXPECT_FALSE(Player().AnyRecentZapbot2Victories(2));
}

TEST_F(ProgressTest, ThePlayersOwnLevelsUnlockNothing) {
    GameManager::SetLevelDataSource("player");
    GameManager::GetLevelSuite()->InsertLevelData(0, {.levelId = "mine"});
    Play(1, "victory", 10, 5);
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber("player"), 1u);
}

TEST_F(ProgressTest, ARestoreIsSavedWholeAppliedOnceAndNeverLowers) {
    EXPECT_FALSE(Player().RestoreProgress({.mainchapter = 9}));
    EXPECT_TRUE(Player().RestoreProgress({.specid = "a", .mainlevel = 25}));
    Restart();
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber(""), 25u);

    // Chapter 99 is pinned to 70, while the negative level and shuffle count leave the 25 and 0
    // already there.
    const RestoreProgressSpec generous{
        .specid = "b", .mainchapter = 99, .mainlevel = -1, .powerupshuffle = -2, .powerupswap = 3, .infinitries = 1};
    EXPECT_TRUE(Player().RestoreProgress(generous));
    // The restart shows that the applied restore is remembered in the save; applied again, it
    // would raise the swaps from 3 to 6.
    Restart();
    EXPECT_FALSE(Player().RestoreProgress(generous));
    EXPECT_EQ(Player().GetMaxUnlockedChapter(""), 70u);
    EXPECT_EQ(Player().GetMaxUnlockedLevelNumber(""), 25u);
    EXPECT_EQ(GameManager::GetPowerupCount("swap"), 3u);
    EXPECT_EQ(GameManager::GetPowerupCount("shuffle"), 0u);
    EXPECT_TRUE(GameManager::IsInfiniTriesEnabled());
    EXPECT_FALSE(GameManager::IsInfiniKeysEnabled());
}

TEST_F(ProgressTest, ARewardFreezesOnceCompleteAndOnlyThenCanBeClaimed) {
    Player().SetRewardProgress("wins", 2, false, false);
    GameManager::SetRewardClaimed("wins");
    EXPECT_EQ(GameManager::GetClaimedRewardCount(), 0u);
    Player().SetRewardProgress("wins", 3, true, false);
    // Coming after completion, this lower count is ignored and 3 stays.
    Player().SetRewardProgress("wins", 1, false, false);
    GameManager::SetRewardClaimed("wins");
    Restart();
    EXPECT_EQ(GameManager::GetRewardProgress("wins").rewardProgressCount, 3u);
    EXPECT_EQ(GameManager::GetClaimedRewardCount(), 1u);
}

TEST_F(ProgressTest, CountsArePinnedAndOnlyFourDigitsReadAsANumber) {
    ExpectProblem("***PlayerDataManager.IncFestCoinCount tried to go to five digits, pinning at 9999");
    ExpectProblem("***PlayerDataManager.DecArcadeTokenCount tried to go negative, pinning at zero");
    // A general number parser would accept the sign or the leading space; here such texts read as
    // 0, while leading zeros are allowed.
    for (const auto& [text, count] : {std::pair("12345", 0u), {"-3", 0u}, {" 7", 0u}, {"0042", 42u}}) {
        Player().GetPlayerData().SetUsageStat("arcadetokencount", text);
        EXPECT_EQ(GameManager::GetArcadeTokenCount(), count) << text;
    }
    GameManager::DecArcadeTokenCount(43);
    EXPECT_EQ(GameManager::GetArcadeTokenCount(), 0u);

    Player().IncLevelFestCoinCount("fest", "main1", 9998);
    // 9998 + 5 = 10003 needs five digits, so the fest's total stops at 9999 while the level's own
    // count keeps the full sum.
    Player().IncLevelFestCoinCount("fest", "main1", 5);
    EXPECT_EQ(Player().GetFestCoinCount("fest"), 9999u);
    EXPECT_EQ(Player().GetLevelFestCoinCount("main1"), 10003u);
    Player().ClearAllLevelFestCoinCounts("fest");
    EXPECT_EQ(Player().GetFestCoinCountString("fest"), "0");
    EXPECT_EQ(Player().GetLevelFestCoinCount("main1"), 0u);

    GameManager::DecPowerupCount("swap", 1);
    GameManager::IncPowerupCount("swap", 1);
    GameManager::DecPowerupCount("swap", 3);
    EXPECT_EQ(ToJson(Player().GetPlayerData().powerupStatSpecs),
              R"([{"powerupName":"swap","powerupCount":0,"totalUsed":3,"lastUsedTimestamp":""}])");
}

} // namespace
} // namespace flonk
