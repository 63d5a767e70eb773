// The game killed while it saves: whatever the moment, the record on disk is whole, reads back without a fault, and
// is no older than the last save that the writer finished.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/SavedFile.h"
#include "soak/Soak.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

constexpr const char* powerup = "shuffle";

class KilledSaveTest : public GameTest {
protected:
    struct Report {
        unsigned written; // the newest count that the writer has finished with
        unsigned asked;   // the newest count handed to it
    };

    // A child saves the player's record over and over, in bursts that the writer may fold into one, waiting for the
    // writer after each burst, and reports after each save. This one kills it after the given time and returns the
    // last report.
    Report SaveUntilKilled(unsigned from, int microseconds) {
        int reports[2];
        EXPECT_EQ(pipe(reports), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            close(reports[0]);
            Report report{from, from};
            for (int burst = Random::Int(1, 30);; burst = Random::Int(1, 30)) {
                for (int save = 0; save < burst; ++save) {
                    GameManager::IncPowerupCount(powerup, 1);
                    ++report.asked;
                    if (write(reports[1], &report, sizeof report) != sizeof report)
                        _exit(1);
                }
                SavedFile::Flush();
                report.written = report.asked;
            }
        }
        close(reports[1]);
        // From the first save that came back on, so that a slow start does not use up the time.
        Report last{from, from}, report{};
        if (read(reports[0], &report, sizeof report) == sizeof report)
            last = report;
        usleep(microseconds);
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";

        while (read(reports[0], &report, sizeof report) == sizeof report)
            last = report;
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
    int caughtMidway = 0, caughtAhead = 0;
    unsigned saves = 0;

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const Report reported = SaveUntilKilled(count, Random::Int(0, 10'000));
        caughtMidway += Files::Exists(Folders::InData("temptdypudkeqcd"));
        saves += reported.asked - count;
        Restart();
        count = GameManager::GetPowerupCount(powerup);
        // Whatever the writer finished is there. Of the saves after it, the one under way when the kill came may or
        // may not have been renamed into place; the save asked for after the last report may have been too.
        EXPECT_TRUE(count >= reported.written && count <= reported.asked + 1)
            << count << " after " << reported.written << " written and " << reported.asked << " asked";
        caughtAhead += count > reported.written;
    }
    EXPECT_EQ(log.Count("LoadPlayerData exception"), 0);
    EXPECT_EQ(log.Count("playerId mismatch"), 0);
    fmt::print("{} kills after {} saves, {} of them between the write and the rename, {} with a save kept that had "
               "not been waited for\n",
               kills, saves, caughtMidway, caughtAhead);
}

} // namespace
} // namespace flonk
