/*
 * Puts the save file through damage, a change of player, a full disk and a killed process, and
 * checks which record the game goes on with. Changes are made in memory first, so the tests call
 * SavedFile::Flush where they rely on what the file holds. A file that cannot be used is set aside
 * under the suffix .unreadable.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Settings.h"
#include "foundation/SavedFile.h"
#include "hub/HubTest.h"
#include "support/FullDisk.h"

namespace flonk {
namespace {

using namespace testing;

class SaveFileTest : public HubTest {
protected:
    // Another process gains one swap after another, each waited for, until it is killed. Gives the number of saves
    // that it finished.
    static unsigned SaveUntilKilled(unsigned microseconds) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            // The mark goes out after Flush returns, so a kill between the two leaves one more
            // save than marks.
            do {
                GameManager::IncPowerupCount("swap", 1);
                SavedFile::Flush();
            } while (write(pipeEnds[1], "+", 1) == 1);
            _exit(1);
        }
        // While the parent held a writing end open, the last read loop would never see the end of
        // the pipe.
        close(pipeEnds[1]);
        char mark;
        unsigned finished = read(pipeEnds[0], &mark, 1) == 1;
        usleep(microseconds);
        // A failed fork gives -1, and kill with -1 would signal every process that this user may
        // signal.
        if (saver > 0)
            kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(pipeEnds[0], &mark, 1) == 1)
            ++finished;
        close(pipeEnds[0]);
        return finished;
    }

    const std::string saveFile = Folders::InData("tdypudkeqcd");
};

TEST_F(SaveFileTest, ADamagedFileGivesAFreshRecordAndIsKept) {
    Files::Write(saveFile, "scrambled");
    Restart();
    EXPECT_TRUE(log.Contains("PlayerDataManager.LoadPlayerData exception: "));
    GameManager::IncLives(1);
    EXPECT_EQ(GameManager::GetLives(), 6u);
    EXPECT_EQ(Files::Read(saveFile + ".unreadable"), "scrambled");
}

TEST_F(SaveFileTest, AnotherPlayersFileIsNotUsedButKept) {
    ExpectProblem("playerId mismatch, resetting");
    GameManager::IncLives(10);
    SavedFile::Flush();
    const std::string theirs = Files::Read(saveFile);
    Settings::DeleteKey("PlayerId");
    Restart();
    GameManager::IncLives(1);
    // With the other player's 15 lives this would be 16; a fresh record's 5 give 6.
    EXPECT_EQ(GameManager::GetLives(), 6u);
    EXPECT_EQ(Files::Read(saveFile + ".unreadable"), theirs);
}

TEST_F(SaveFileTest, AFullDiskLeavesTheOldRecordAndTheGameRunning) {
    ExpectProblem("SavedFile.Save failed");
    GameManager::DecLives(1);
    SavedFile::Flush();
    bool told = false;
    GameManager::AddUpdateLivesListener({this, [&] { told = true; }});
    {
        const FullDisk full;
        GameManager::DecLives(1);
        SavedFile::Flush();
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(GameManager::GetLives(), 3u);
    // Memory has 3 lives, but the file still has the 4 flushed before the disk filled.
    Restart();
    EXPECT_EQ(GameManager::GetLives(), 4u);
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNew) {
    // The delays run from 0 to 1870 microseconds, so that the kills can fall at different points
    // of a save.
    for (unsigned round = 0; round < 12; ++round) {
        const unsigned before = GameManager::GetPowerupCount("swap");
        const unsigned finished = SaveUntilKilled(round * 170);
        Restart();
        EXPECT_THAT(GameManager::GetPowerupCount("swap") - before, AnyOf(finished, finished + 1));
    }
    EXPECT_FALSE(Files::Exists(saveFile + ".unreadable"));
}

TEST_F(SaveFileTest, OlderRecordsWithoutResultsOrWithTwinEntriesStillRead) {
    PlayerData record;
    ASSERT_TRUE(
        FromJson(R"({"levelStatSpecs":[{"levelId":"a","abortCount":1},{"levelId":"a","isComplete":true}]})", record));
    EXPECT_EQ(record.GetLevelStatSpec("", "a").Standing(), "victory");
    record.LogLevelTry({"cloud", "a", "defeat"}, true);
    // An old entry with isComplete and no result counts as a victory, and logging a try writes
    // that result out. The defeat is added to the last twin; the first still has no result.
    EXPECT_THAT(ToJson(record.levelStatSpecs),
                EndsWith(R"("lastTryTimestamp":"","result":""},{"dataSourceName":"","levelId":"a","isComplete":true,)"
                         R"("score":0,"tryCount":1,"victoryCount":0,"defeatCount":1,"abortCount":0,"powerupCount":0,)"
                         R"("purchaseCount":0,"purchaseValue":0,"totalTime":0,"lastTryTimestamp":"20270115.120000",)"
                         R"("result":"victory"}])"));
}

} // namespace
} // namespace flonk
