// The game killed while it saves: whatever the moment, the record on disk is the last one written or the one being
// written, whole, and reads back without a fault.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "soak/Soak.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

constexpr const char* powerup = "shuffle";

class KilledSaveTest : public GameTest {
protected:
    // A child saves the player's record over and over, and reports each save that came back; this one kills it after
    // the given time and returns the last save reported.
    unsigned SaveUntilKilled(unsigned from, int microseconds) {
        int reports[2];
        EXPECT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            close(reports[0]);
            for (unsigned count = from + 1;; ++count) {
                GameManager::IncPowerupCount(powerup, 1);
                if (write(reports[1], &count, sizeof count) != sizeof count)
                    _exit(1);
            }
        }
        close(reports[1]);
        // From the first save that came back on, so that a slow start does not use up the time.
        unsigned last = from, count = 0;
        if (read(reports[0], &count, sizeof count) == sizeof count)
            last = count;
        usleep(microseconds);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";

        while (read(reports[0], &count, sizeof count) == sizeof count)
            last = count;
        close(reports[0]);
        return last;
    }
};

TEST_F(KilledSaveTest, NoKillLosesOrBreaksTheRecord) {
    const int seed = soak::NumberFromEnvironment("FLONK_SOAK_SEED", 1);
    const int kills = soak::NumberFromEnvironment("FLONK_SOAK", 20);
    SCOPED_TRACE(fmt::format("repeat with FLONK_SOAK={} FLONK_SOAK_SEED={}", kills, seed));
    Random::Seed(seed);
    GameManager::IncPowerupCount(powerup, 0);
    unsigned count = GameManager::GetPowerupCount(powerup);
    int caughtMidway = 0;
    unsigned saves = 0;

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const unsigned reported = SaveUntilKilled(count, Random::Int(0, 10'000));
        caughtMidway += Files::Exists(Folders::InData("temptdypudkeqcd"));
        saves += reported - count;
        Restart();
        count = GameManager::GetPowerupCount(powerup);
        // The save under way when the kill came may or may not have been renamed into place.
        EXPECT_TRUE(count == reported || count == reported + 1) << count << " after " << reported;
    }
    EXPECT_EQ(log.Count("LoadPlayerData exception"), 0);
    EXPECT_EQ(log.Count("playerId mismatch"), 0);
    fmt::print("{} kills after {} saves, {} of them between the write and the rename\n", kills, saves, caughtMidway);
}

} // namespace
} // namespace flonk
