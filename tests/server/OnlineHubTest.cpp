/*
 * Exercises what the player sees of the online hub: chapters of shared levels, the player's name
 * and status, the saved record of likes and shares, and made-up names. Load and Validate start a
 * request, let a second pass and return the result. The level library and the record live in
 * GameManager, and Restart shows which part of the record was written to disk. Some tests write
 * the record's file themselves and restart to see how it is read.
 */
#include <set>

#include "engine/data/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Settings.h"
#include "foundation/SavedFile.h"
#include "foundation/utils/Utils.h"
#include "hub/levels/LevelData.h"
#include "hub/levels/LevelDataManager.h"
#include "server/CloudDataManager.h"
#include "server/SillyNamer.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

class OnlineHubTest : public ServerTest {
protected:
    static LevelDataManager& Library() { return GameManager::GetLevelDataManager(); }
    static CloudDataManager& Record() { return GameManager::GetCloudDataManager(); }

    // The suite that is current when the load calls back, as it must once.
    std::shared_ptr<LevelSuite> Load(const std::function<void(VoidDelegate)>& start) {
        // Counting the calls catches a callback that never comes as well as one that comes twice.
        int calls = 0;
        // The loads need a WebManager to be there, so it is made before start runs.
        Client();
        start([&] { ++calls; });
        RunFor(1);
        EXPECT_EQ(calls, 1);
        return Library().GetLevelSuite();
    }

    std::shared_ptr<LevelSuite> Open(const std::string& chapter) {
        return Load([&](VoidDelegate done) { Library().SetCloudChapter(chapter, done); });
    }

    // The first value of outcome stays if no callback comes within the second, so silence cannot
    // pass for the empty string that means success. Unlike Load, this makes no client, and the
    // test of the hourly refresh relies on that.
    std::string Validate() {
        std::string outcome = "no answer";
        Record().ValidatePlayerNameAndStatus([&](const std::string& error) { outcome = error; });
        RunFor(1);
        return outcome;
    }
};

TEST_F(OnlineHubTest, EveryChapterOpensAndPagesWrapRound) {
    // 130 levels are more than one chunk of 100 but less than two. Bob owns the last five, 125 to
    // 129, which is the count expected of creator2.
    server.Edit([](StandInWorld& world) {
        world.players["bob"].playername = "bob the builder";
        for (int index = 0; index < 130; ++index)
            world.Share({.levelId = std::to_string(index), .boardCols = 7, .boardRows = 7},
                        index < 125 ? "ann" : "bob");
    });
    // "recent" has to stay last, since the chunks loaded afterwards continue the chapter that was
    // opened last.
    for (const auto& [chapter, count] : {std::pair{"featured", 10},
                                         {"played", 100},
                                         {"liked", 100},
                                         {"random", 100},
                                         {"creator2", 5},
                                         {"recent", 100}})
        EXPECT_EQ(Open(chapter)->GetLevelCount(), count) << chapter;
    EXPECT_EQ(Library().GetCloudLevelStats("129").playerName, "bob the builder");

    const auto next = [](VoidDelegate done) { Library().LoadNextCloudChapterChunk(done); };
    // The second chunk goes on counting from the first, so its last level is number 130. That is
    // "0", the first one shared, as the newest come first. With nothing left after it, the next
    // load starts again at number 1.
    EXPECT_EQ(Load(next)->GetLevelDataByNumber(130)->levelId, "0");
    EXPECT_EQ(Load(next)->firstLevelNumber, 1u);
}

TEST_F(OnlineHubTest, AServerSuiteComesWithTheStatisticsOfAllItsLevels) {
    server.Edit([](StandInWorld& world) {
        for (const char* levelId : {"a", "b", "c"})
            world.suites["special1"].levels.push_back(LevelData{.levelId = levelId}.Clone());
    });
    EXPECT_EQ(Load([](VoidDelegate done) { Library().SetLevelDataSource("special1", done); })->GetLevelCount(), 3);
    // One request names all three levels, joined by commas, rather than one request for each.
    EXPECT_EQ(server.TakeRequests().back()["levelid"], "a,b,c");
}

TEST_F(OnlineHubTest, HostileRepliesAreCutDownOrRefused) {
    const std::string action = "mobilegetcloudchapterdatav2";
    // The column count still fits an unsigned number, so it gets through parsing and has to be cut
    // down afterwards. The -1 further down does not even parse.
    LevelData absurd{.levelId = "x", .boardCols = 4000000000, .title = std::string(100'000, 'w')};
    absurd.itemSpecs.resize(5000);
    // The fault stands in for the whole reply. The null in front of the level must not keep "x"
    // from being read.
    server.FailNext(action, {R"({"levels":[null,)" + ToJson(absurd) + "]}"});
    const auto level = Open("recent")->GetLevelDataById("x");
    EXPECT_LT(level->boardCols, 100u);
    EXPECT_GT(level->boardRows, 0u);
    EXPECT_LT(level->title.size() + level->itemSpecs.size(), 1000u);

    server.FailNext("mobilegetplayername", {ToJson(WebPlayerNameSpec{absurd.title})});
    Validate();
    // A name of 100,000 letters is cut to its first 100, not refused.
    EXPECT_EQ(GameManager::GetPlayerName(), std::string(100, 'w'));

    ExpectProblem("LoadCloudChapterFromWeb failed: json exception");
    server.FailNext(action, {R"({"levels":[{"boardCols":-1}]})"});
    EXPECT_EQ(Open("liked")->GetLevelCount(), 0);
    // A reply that failed to parse gives an empty suite, and no suite file may be left behind by
    // it.
    EXPECT_FALSE(Files::Exists(Folders::InData("levelsuiteplayer")));
}

TEST_F(OnlineHubTest, TheNameIsRefreshedHourlyAndAtOnceAfterAFailure) {
    ExpectProblem("ValidatePlayerNameAndStatus failed to find WebManager");
    // No client exists yet, so there is nothing to ask. The Ask below makes one, which is why this
    // check has to come first.
    EXPECT_EQ(Validate(), "internal error");
    Ask(&WebManager::SetPlayerName, "ann");
    server.Edit([](StandInWorld& world) { world.players.begin()->second.playerstatus = "suspended"; });
    // The failure must not start the hour of waiting: the very next call asks again and gets the
    // name and the status.
    server.FailNext("mobilegetplayername", {"", 500});
    EXPECT_EQ(Validate(), "HTTP error 500");
    EXPECT_EQ(Validate(), "");
    EXPECT_EQ(GameManager::GetPlayerName(), "ann");
    EXPECT_EQ(GameManager::GetPlayerStatus(), "suspended");

    Ask(&WebManager::SetPlayerName, "bob");
    // The server now says "bob", but the last good answer is only about 3591 seconds old, under
    // the hour, so "ann" stays. The ten seconds below, with the one that Validate runs, take it
    // past 3600. The call in between must not start the hour afresh.
    RunFor(3590);
    EXPECT_EQ(Validate(), "");
    EXPECT_EQ(GameManager::GetPlayerName(), "ann");
    RunFor(10);
    Validate();
    EXPECT_EQ(GameManager::GetPlayerName(), "bob");
}

TEST_F(OnlineHubTest, TheRecordSurvivesARestartButNotAChangeOfPlayer) {
    // "a" is set twice. The later call replaces the entry where it stands, so the expected text
    // lists "a" first, with like true and timestamp 3.
    Record().SetCloudLevelLikeSpec("a", false, "1");
    Record().SetCloudLevelLikeSpec("b", true, "2");
    Record().SetCloudLevelLikeSpec("a", true, "3");
    Record().SetCloudMiscStat("SharedLevelCount", "1", true);
    Record().SetPlayerLevelSyncTimestamp("mine", "4");
    // This comes after the sync timestamp and is gone after the restart, while the
    // SharedLevelCount set before it is kept. Moving either call would change what the file holds.
    Record().SetCloudMiscStat("unsaved", "1", true);
    Restart();
    EXPECT_TRUE(Record().GetCloudLevelLikeSpec("a")->like);
    EXPECT_FALSE(Record().GetCloudLevelFlagSpec("a"));
    EXPECT_TRUE(Record().IsLevelShared("mine"));
    EXPECT_EQ(
        ToJson(Record().GetCloudData()),
        R"({"playerId":")" + GameManager::GetPlayerId() +
            R"(","cloudLevelStatSpecs":[],"cloudLevelLikeSpecs":[{"levelId":"a","like":true,"timestamp":"3"},)"
            R"({"levelId":"b","like":true,"timestamp":"2"}],"cloudLevelFlagSpecs":[],"playerLevelEditSpecs":[],)"
            R"("playerLevelSyncSpecs":[{"levelId":"mine","timestamp":"4"}],)"
            R"("cloudMiscStatSpecs":[{"statName":"SharedLevelCount","statValue":"1"}],"playerLevelChangeSpecs":[]})");

    // Without the key the next start has another player id, so the record belongs to somebody
    // else. It is not used, but its file is set aside under a new name and not lost.
    Settings::DeleteKey("PlayerId");
    AllowProblem("playerId mismatch");
    Restart();
    EXPECT_FALSE(Record().GetCloudLevelLikeSpec("a"));
    EXPECT_TRUE(Files::Exists(Folders::InData("wagcimzfoyu.unreadable")));
}

// The record of an older game, from before the sharing changes that wait were kept with it.
struct OlderCloudData {
    std::string playerId;
    std::vector<PlayerLevelSyncSpec> playerLevelSyncSpecs;

    // The keys must be the ones that the current record uses, since this text is read back as a
    // CloudData in which all other lists are absent.
    void Fields(FieldVisitor& field) {
        field("playerId", playerId);
        field("playerLevelSyncSpecs", playerLevelSyncSpecs);
    }
};

TEST_F(OnlineHubTest, AnOlderRecordReadsWithNoChangeWaitingAndAChangeThatCannotBeSentIsDropped) {
    // Name, password and last argument must match those the game uses for its record, or Restart
    // would not read what is saved here.
    const SavedFile file("wagcimzfoyu", Config::Get().cloudDataPass, "ghphsdvvzfspayj");
    // The current player's id is needed, as a record with another id is not used.
    file.Save(OlderCloudData{GameManager::GetPlayerId(), {{"mine", "4"}}});
    Restart();
    EXPECT_TRUE(Record().IsLevelShared("mine"));
    EXPECT_THAT(Record().GetPlayerLevelChangeSpecs(), testing::IsEmpty());

    const auto level = [](const std::string& levelId) {
        return std::make_shared<LevelData>(LevelData{.levelId = levelId});
    };
    CloudData damaged{.playerId = GameManager::GetPlayerId()};
    // All five carry serial 7, yet those kept are numbered 1 and 2, so serials are given anew on
    // reading. An unknown action or a missing level is dropped. The two "sync" entries differ only
    // in their level id, and that alone decides between them.
    damaged.playerLevelChangeSpecs = {{.serial = 7, .action = "unshare", .level = level("a")},
                                      {.serial = 7, .action = "frobnicate", .level = level("b")},
                                      {.serial = 7, .action = "share"},
                                      {.serial = 7, .action = "sync", .level = level("")},
                                      {.serial = 7, .action = "sync", .level = level("c")}};
    file.Save(damaged);
    ExpectProblem("drops a waiting change that cannot be sent");
    Restart();
    std::vector<std::pair<unsigned, std::string>> kept;
    for (const PlayerLevelChangeSpec& change : Record().GetPlayerLevelChangeSpecs())
        kept.emplace_back(change.serial, change.action + " " + change.level->levelId);
    EXPECT_THAT(kept, testing::ElementsAre(testing::Pair(1u, "unshare a"), testing::Pair(2u, "sync c")));
}

// The editor would refuse its own default title. Stems match across blanks, so every pair of neighbours is tried;
// the 8, which stands for no letter, keeps the pairs apart.
TEST(SillyNamer, NoNameIsOffensive) {
    std::set<std::string> words[3];
    // Each place has 216 words. If they are drawn evenly, 6000 draws bring each about 28 times, so
    // a word left out is very unlikely.
    for (int draw = 0; draw < 6000; ++draw) {
        const std::vector<std::string> name = Text::Split(SillyNamer::GetComboName(), ' ');
        ASSERT_EQ(name.size(), 3u);
        for (int place = 0; place < 3; ++place)
            words[place].insert(name[place]);
    }
    // Only with the full lists does the check below cover every pair, so a short list stops the
    // test.
    for (const auto& list : words)
        ASSERT_EQ(list.size(), 216u);

    // One text per middle word holds its 216 pairs with a first word and its 216 with a last word,
    // so 216 calls cover 93,312 pairs.
    for (const std::string& middle : words[1]) {
        std::string names;
        for (const std::string& first : words[0])
            names += first + middle + '8';
        for (const std::string& last : words[2])
            names += middle + last + '8';
        EXPECT_FALSE(Utils::IsStringOffensive(names)) << middle;
    }
}

} // namespace
} // namespace flonk
