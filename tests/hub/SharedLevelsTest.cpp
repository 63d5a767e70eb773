/*
 * Drives the level library against a fake server whose replies wait in a queue, so that a test can
 * act between a request and its reply. Answer releases the oldest waiting reply, and fails the
 * test if there is none. Requests are listed in asked, which shows whether the library went to the
 * server or used its cache. Pages hold up to 100 levels, so page n begins at level 100n + 1.
 */
#include <deque>

#include "hub/HubTest.h"
#include "hub/IServerClient.h"
#include "server/ServerReplies.h"

namespace flonk {
namespace {

using namespace testing;

// A server of 250 levels a chapter, which answers only when the test says so. A page shows as one level, whose id
// is the page's name: "recent.1".
class PatientServer : public Node, public IServerClient {
public:
    void Answer(const std::string& error = "") {
        ASSERT_FALSE(waiting.empty());
        // Taken off the queue before it runs, since a reply may lead to a further request, as a
        // suite's does for its statistics.
        const auto reply = std::move(waiting.front());
        waiting.pop_front();
        reply(error);
    }

    void PlayerLevelTryNew(const LevelTrySpec& levelTry,
                           ServerTypedDataListenerCallback<WebActionStatusSpec> callback) override {
        Queue<WebActionStatusSpec>("try " + levelTry.levelId, {}, callback);
    }

    void GetLevelSuiteData(const std::string& name, ServerTypedDataListenerCallback<LevelSuite> callback) override {
        Queue<LevelSuite>(name, {.levels = {LevelData{.levelId = name}.Clone()}}, callback);
    }

    void GetLevelSuiteStatsData(ServerTypedDataListenerCallback<WebLevelStatsData> callback) override {
        Queue<WebLevelStatsData>("stats", {{{.levelId = "special1", .playCount = 7}}}, callback);
    }

    void GetCloudChapterData(const std::string& name, unsigned chunk,
                             ServerTypedDataListenerCallback<CloudChapterDataSpec> callback) override {
        const unsigned page = forcedPage.value_or(chunk);
        const std::string id = fmt::format("{}.{}", name, page);
        Queue<CloudChapterDataSpec>(id, {250, page, "", {{.levelId = id}}, {{.levelId = id, .playerName = "ada"}}},
                                    callback);
    }

    std::vector<std::string> asked;
    std::optional<unsigned> forcedPage;

private:
    template <class Reply>
    void Queue(const std::string& request, Reply reply, ServerTypedDataListenerCallback<Reply> callback) {
        asked.push_back(request);
        // Captured by copy, because the caller has returned by the time the test answers. An error
        // comes with an empty reply.
        waiting.push_back([=](const std::string& error) { callback(error.empty() ? reply : Reply{}, error); });
    }

    std::deque<Callback<const std::string&>> waiting;
};

class SharedLevelsTest : public HubTest {
protected:
    void Open(const std::string& chapterName) {
        Library().SetCloudChapter(chapterName);
        server->Answer();
    }

    const Ref<PatientServer> server = Root().Add<PatientServer>("server");
};

TEST_F(SharedLevelsTest, PagesWrapRoundAndAreNumberedByTheServersWord) {
    GameManager::SetLevelDataSource("cloud");
    server->Answer();
    EXPECT_EQ(GameManager::GetLevelDataSourceDesc(), "shared levels: featured");
    EXPECT_FALSE(Library().PrevCloudChapterChunkAvailable());

    // 250 levels make pages 0, 1 and 2, so going back from 0 wraps to 2, which starts at level
    // 201.
    Library().LoadPrevCloudChapterChunk();
    server->Answer();
    EXPECT_EQ(Library().GetLevelData(201)->levelId, "featured.2");
    EXPECT_FALSE(Library().NextCloudChapterChunkAvailable());
    // No Answer follows, because page 0 is still cached.
    Library().LoadNextCloudChapterChunk();
    EXPECT_EQ(Library().GetLevelData(1)->levelId, "featured.0");

    // The numbering follows the page named in the reply, here 1, so the first level shown is
    // number 101.
    server->forcedPage = 1;
    Open("creator4");
    EXPECT_EQ(Library().GetLevelData(101)->levelId, "creator4.1");
    EXPECT_EQ(GameManager::GetCloudChapterDisplayName(), "top creator");
    EXPECT_TRUE(Library().PrevCloudChapterChunkAvailable());
}

TEST_F(SharedLevelsTest, ThreePagesAreCachedForHalfAnHourWithTheirStatistics) {
    // Four pages go through a cache of three, so featured, the oldest, is dropped and has to be
    // asked for again below.
    for (const char* name : {"featured", "recent", "liked", "played"})
        Open(name);
    server->asked.clear();

    SkipTime(1799);
    Library().SetCloudChapter("recent");
    EXPECT_EQ(Library().GetCloudLevelStats("recent.0").playerName, "ada");
    EXPECT_EQ(Library().GetCloudLevelStats("played.0").playerName, "");
    Open("featured");
    // 1799 + 2 seconds is past the 1800 of half an hour, so played must be fetched anew.
    SkipTime(2);
    Open("played");
    EXPECT_THAT(server->asked, ElementsAre("featured.0", "played.0"));
}

TEST_F(SharedLevelsTest, AReplyThatComesAfterThePlayerHasMovedOnChangesNothing) {
    AllowProblem("LoadCloudChapterFromWeb failed: offline");
    for (const char* error : {"", "offline"}) {
        bool done = false;
        Library().SetCloudChapter("recent", [&] { done = true; });
        // The player leaves before the reply comes, be it a page or, in the second round, an
        // error. The callback still runs, but neither suite nor statistics are replaced.
        GameManager::SetLevelDataSource("player");
        server->Answer(error);
        EXPECT_TRUE(done);
        EXPECT_EQ(GameManager::GetLevelDataSourceDesc(), "your levels");
        EXPECT_EQ(Library().GetCloudLevelStats("recent.0").playerName, "");
    }
}

TEST_F(SharedLevelsTest, AskingForTheSuiteDuringTheFirstLoadDoesNotSupersedeIt) {
    std::vector<std::string> idsWhenDone;
    Library().SetCloudChapter("liked", [&] { idsWhenDone = CurrentLevelIds(); });
    // Were this to start a load of its own, the reply for liked would count as outdated and be
    // dropped.
    EXPECT_EQ(GameManager::GetLevelSuite(), nullptr);
    server->Answer();
    EXPECT_THAT(idsWhenDone, ElementsAre("liked.0"));
}

TEST_F(SharedLevelsTest, AnErrorLeavesAnEmptySuiteWithNoPagesToTurn) {
    ExpectProblem("***LevelDataManager.LoadCloudChapterFromWeb failed: offline");
    Open("recent");
    int callbacks = 0;
    Library().LoadNextCloudChapterChunk([&] { ++callbacks; });
    server->Answer("offline");
    // After the error there is no page to turn to, so the callback runs without a request and
    // asked stays at two entries.
    Library().LoadPrevCloudChapterChunk([&] { ++callbacks; });
    EXPECT_THAT(CurrentLevelIds(), IsEmpty());
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(server->asked, ElementsAre("recent.0", "recent.1"));
}

TEST_F(SharedLevelsTest, AServerSuiteIsFollowedByItsStatisticsAndBothAreCached) {
    int callbacks = 0;
    GameManager::SetLevelDataSource("special1", [&] { ++callbacks; });
    server->Answer();
    server->Answer();
    GameManager::SetLevelDataSource("");
    // Suite and statistics are both cached by now, so this completes without an Answer.
    GameManager::SetLevelDataSource("special1", [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_THAT(CurrentLevelIds(), ElementsAre("special1"));
    EXPECT_EQ(Library().GetCloudLevelStats("special1").playCount, 7u);
    EXPECT_THAT(server->asked, ElementsAre("special1", "stats"));
}

TEST_F(SharedLevelsTest, OnlyATryWithMovesIsSentAndItIsSavedWhateverTheServerSays) {
    // No moves were made in this try, so it is not sent, yet its win is counted locally like the
    // next one.
    Play(1, "victory", 10, 0);
    Play(2, "victory", 10, 4);
    server->Answer("offline");
    EXPECT_THAT(server->asked, ElementsAre("try main2"));
    EXPECT_TRUE(log.Contains("GameManager.LogLevelTry server error: offline"));
    EXPECT_EQ(Player().GetLevelWinCount("", 0), 2u);
}

} // namespace
} // namespace flonk
