/*
 * Checks the lives kept by GameManager against a clock that the tests move. Below 5 lives, one
 * comes back every 15 minutes; Restart lets that time pass between two runs of the game, SkipTime
 * during play. Results are read back as counts and countdown texts.
 */
#include "hub/HubTest.h"

namespace flonk {
namespace {

using LivesTest = HubTest;

TEST_F(LivesTest, LivesEarnedWhileAwayAreGrantedOnceAndTheCountdownGoesOn) {
    GameManager::DecLives(4);
    Restart(31 * minute);
    // From 5 lives, 4 are spent and 31 minutes earn two back: 1 + 2 = 3, with 1 minute of the next
    // 15 gone. The second round restarts with no time added, so a life granted twice would show.
    for (int run = 0; run < 2; ++run, Restart()) {
        EXPECT_EQ(GameManager::GetLives(), 3u);
        EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "14:00");
    }
    Restart(3 * 24 * 60 * minute);
    EXPECT_EQ(GameManager::GetLives(), 5u);
    EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "");
}

TEST_F(LivesTest, LivesEarnedWhilePlayingAreAnnouncedAndNotGrantedAgainAtTheNextStart) {
    GameManager::DecLives(3);
    int announcements = 0;
    GameManager::AddUpdateLivesListener({this, [&] { ++announcements; }});
    SkipTime(15 * minute - 1);
    EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "0:01");
    // One second ends the first interval and the other 60 count toward the second.
    SkipTime(61);
    EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "14:00");
    EXPECT_EQ(announcements, 1);

    Restart();
    EXPECT_EQ(GameManager::GetLives(), 3u);
    GameManager::DecLives(1);
    EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "14:00") << "spending does not restart the interval";
}

TEST_F(LivesTest, ADateSetBackEarnsNothingAndStartsAFreshInterval) {
    GameManager::DecLives(1);
    Restart(-60 * minute);
    EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "15:00");
    EXPECT_EQ(GameManager::GetLives(), 4u);
}

TEST_F(LivesTest, LivesArePinnedAtBothEnds) {
    ExpectProblem("IncLives tried to go past max, pinning at99");
    ExpectProblem("DecLives tried to go negative");
    // Added plainly to 5 lives, ~0u would wrap round to 4 instead of reaching the ceiling.
    GameManager::IncLives(~0u);
    EXPECT_EQ(GameManager::GetLives(), GameManager::GetMaxLives());
    EXPECT_EQ(GameManager::GetMaxLives(), 99u);
    GameManager::DecLives(100);
    EXPECT_EQ(GameManager::GetLives(), 0u);
}

TEST_F(LivesTest, UnlimitedLivesAddUpRunOnWhileAwayAndStartAfreshOnceOver) {
    GameManager::IncUnlimitedLivesTimer(60);
    GameManager::IncUnlimitedLivesTimer(30);
    GameManager::DecLives(1);
    EXPECT_EQ(GameManager::GetLives(), 5u);

    Restart(20 * minute);
    EXPECT_EQ(GameManager::GetUnlimitedLivesRemTime(), "1:10:00");
    SkipTime(200 * minute);
    EXPECT_FALSE(GameManager::IsUnlimitedLivesEnabled());
    // The old timer ran out 130 minutes ago, so 60 minutes added to its end would still leave
    // nothing.
    GameManager::IncUnlimitedLivesTimer(60);
    EXPECT_EQ(GameManager::GetUnlimitedLivesRemTime(), "1:00:00");

    Restart(61 * minute);
    EXPECT_EQ(GameManager::GetUnlimitedLivesRemTime(), "");
}

TEST_F(LivesTest, TheCooldownCountsDownInRealTime) {
    GameManager::ResetCooldownTimer(5);
    GameManager::PauseGame(true);
    SkipTime(55);
    EXPECT_EQ(GameManager::GetCooldownRemTime(), "4:05");
    SkipTime(5 * minute);
    EXPECT_EQ(GameManager::GetCooldownRemTime(), "");
}

} // namespace
} // namespace flonk
