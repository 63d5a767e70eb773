#include "driver/BoardCommands.h"
#include "engine/platform/Config.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "journeys/OnlineJourneyTest.h"

namespace flonk {
namespace {

using OnScreen::CanPress;
using OnScreen::Has;
using testing::Contains;
using testing::Not;

class SharedLevelsJourneyTest : public OnlineJourneyTest {
protected:
    // Shares s1 first and the highest number last, so in a list with the newest first s1 comes at
    // the very end: with 103 levels it is number 103.
    void ShareEasyLevels(int count) {
        std::vector<LevelData> levels;
        for (int number = 1; number <= count; ++number)
            levels.push_back(EasyLevel(fmt::format("s{}", number)));
        Share(levels);
    }

    void ScrollColumnToItsEnd() {
        driver.Move(Screen::Size() / 2.0f);
        driver.Run("wheel -1000");
        RunFor(1);
    }
};

TEST_F(SharedLevelsJourneyTest, EverySharedChapterOpensAndTheLongOnesTurnPages) {
    ShareEasyLevels(103);
    GoHome();
    for (const std::string name : {"featured", "played", "liked", "random", "creator1", "recent"}) {
        OpenSharedChapter(name);
        // 101 entries are fewer than the 103 shared levels, so the oldest can be reached only by
        // turning the page.
        EXPECT_EQ(Entries().size(), name == "featured" ? 10u : 101u) << name;
    }

    // The sessions go just before the page is turned, so that request has to log in again: one
    // login from the start and one from here make the two counted below.
    server.LoseSessions();
    ScrollColumnToItsEnd();
    Tap("next batch");
    EXPECT_THAT(server.TakeActions(), Contains("mobilelogin").Times(2));
    Tap("level s1");
    EXPECT_EQ(OnScreen::TextOf("levelNumberText"), "most recent shared level 103");
    Tap("#cancelButton");
    Tap("previous batch");
    EXPECT_EQ(Entries().size(), 101u);
}

TEST_F(SharedLevelsJourneyTest, APlayerWithNoLivesPlaysLikesAndFlagsALevelAndFindsItSoAfterARestart) {
    ShareEasyLevels(2);
    // Taking away as many lives as there are leaves zero, and the shared level must still open and
    // be played to its end.
    GameManager::DecLives(GameManager::GetLives());
    GoHome();
    OpenSharedChapter("featured");
    Tap("level s2");
    Tap("play");
    ASSERT_TRUE(WaitFor("likeButton"));
    ExpectFits("shared-level");

    Tap("like");
    Tap("flag");
    EXPECT_TRUE(GameManager::IsGamePaused());
    ExpectFits("flag-dialog");
    Tap("#flagBrokenLevelToggle");
    Tap("save");
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_EQ(TextOf("likeButtonStatusText"), "");
    EXPECT_EQ(OnScreen::TextOf("flagButton"), "flagged");
    EXPECT_FALSE(CanPress("likeButton") || CanPress("flagButton"));

    BoardDriver::PlayWithBot("bestmove");
    ASSERT_TRUE(WaitFor("doneButton"));
    Tap("#doneButton");
    ASSERT_TRUE(WaitFor("levelColumn"));
    EXPECT_EQ(GameManager::GetLives(), 0u);
    EXPECT_THAT(server.TakeActions(), Contains("mobileplayerlevelflag").Times(1));

    Restart(10 * 60);
    GoHome(1);
    // No chapter is opened after the restart: the game has to come back to the shared one by
    // itself for this card to be there.
    Tap("level s2");
    EXPECT_EQ(OnScreen::TextOf("likeButton"), "liked");
    EXPECT_EQ(OnScreen::TextOf("flagButton"), "flagged");
    EXPECT_EQ(TextOf("likeButtonStatusText"), "available in 19 min");
    EXPECT_EQ(TextOf("cloudLikesText"), "likes: 1");
    server.Edit([](StandInWorld& world) {
        EXPECT_EQ(world.FindLevel("s2")->stats.winCount, 1u);
        EXPECT_EQ(world.FindLevel("s2")->likedBy.size(), 1u);
    });
    ExpectFits("shared-card");
}

TEST_F(SharedLevelsJourneyTest, ANewNameReachesTheServerAndThePlayersSharedLevels) {
    // The id is read while the lambda is being made, and the level is shared under it, which is
    // why the card can later say "that's you".
    server.Edit([id = GameManager::GetPlayerId()](StandInWorld& world) { world.Share(EasyLevel("mine"), id); });
    GoHome();
    OpenSharedChapter("featured");

    // The first shared level's card is what fetches the name that the server has chosen.
    Tap("level mine");
    Tap("#cancelButton");
    Tap("settings");
    Tap("#playerNameButton");
    EXPECT_THAT(Texts("playerNameText"), Contains("anonymous aardvark"));
    Tap("change your player name");
    driver.Type("brave badger");
    Tap("save");
    Tap("done");

    Restart();
    GoHome(1);
    Tap("level mine");
    EXPECT_EQ(TextOf("playerNameText"), " created by brave badger (that's you)");
}

TEST_F(SharedLevelsJourneyTest, ARestoreGrantIsAppliedOnceHoweverOftenItIsOffered) {
    // Each offer carries the same id, g1, so a second one is the same grant again and not a new
    // one.
    const auto offer = [this] {
        server.Edit(
            [](StandInWorld& world) { world.restoreGrant = {.specid = "g1", .mainchapter = 2, .powerupswap = 3}; });
    };
    const unsigned swaps = GameManager::GetPowerupCount("swap");
    offer();
    GoHome(1);
    EXPECT_THAT(server.TakeActions(), Contains("mobilelogrestoreprogress"));
    EXPECT_EQ(Player().GetMaxUnlockedChapter(""), 2u);
    ExpectFits("restore-button");

    Tap("#restoreProgressButton");
    ASSERT_TRUE(WaitFor("restoreProgressCanvas"));
    ExpectFits("restore-notice");
    Tap("#doneButton");
    EXPECT_FALSE(Has("restoreProgressCanvas") || Has("restoreProgressButton"));

    offer();
    GoHome(1);
    // Without a restart the game does not even ask for the grant; after one it asks, but g1 has
    // been used, so the swaps grow by 3 and not by 6.
    EXPECT_THAT(server.TakeActions(), Not(Contains("mobilegetrestoreprogress")));
    Restart();
    GoHome(1);
    EXPECT_THAT(server.TakeActions(), Contains("mobilegetrestoreprogress"));
    EXPECT_FALSE(Has("restoreProgressButton"));
    EXPECT_EQ(GameManager::GetPowerupCount("swap"), swaps + 3);
}

TEST_F(SharedLevelsJourneyTest, WhateverAilsTheServerTheMainChaptersComeBack) {
    const std::string chapterRequest = "mobilegetcloudchapterdatav2";
    const auto answerWith = [&](std::string body) {
        // The body is copied because the parameter is gone by the time the ailment is run; the
        // request name outlives the table and can stay a reference.
        return [&, body] { server.FailNext(chapterRequest, {.body = body}); };
    };
    const StandInServer impostor(TempPath("impostor.pem"));
    // The bad bodies range from bytes that are not UTF-8 and members of the wrong type to 200,000
    // open brackets, which nest very deeply, and 40 << 20 = 41,943,040 spaces.
    const std::pair<const char*, std::function<void()>> ailments[] = {
        {"no server", [] { Config::Get().serverHost.clear(); }},
        {"dead", [] { Config::Get().serverHost = "127.0.0.1:1"; }},
        {"wrong certificate", [this] { Config::Get().serverCaFile = TempPath("impostor.pem"); }},
        {"silent",
         [&] {
             Http::SetTimeout(0.3);
             server.FailNext(chapterRequest, {.stall = true});
         }},
        {"forgetful", [&] { server.FailNext(chapterRequest, {.body = "firebaseredirect"}, 2); }},
        {"garbled", answerWith("\xff\xfe{\"levels\":[{")},
        {"mistyped", answerWith(R"({"totalLevelCount":-5,"levels":{"a":null},"levelStats":7})")},
        {"bottomless", answerWith(std::string(200'000, '['))},
        {"huge", answerWith(std::string(40 << 20, ' '))}};

    ShareEasyLevels(1);
    AllowProblem("");
    for (const auto& [ailment, afflict] : ailments) {
        SCOPED_TRACE(ailment);
        Restart();
        // Drops the stored source, so that what one round fell back to does not decide the next.
        // The ailment follows the restart and precedes going home, so the chapter request runs
        // into it.
        Settings::DeleteKey("LevelDataSource");
        afflict();
        GoHome();
        OpenSharedChapter("featured");
        EXPECT_TRUE(Has("dataSourceLoadFailPanel"));
        RunFor(3);
        EXPECT_FALSE(Has("dataSourceLoadFailPanel"));
        Tap("level m1");
        EXPECT_TRUE(CanPress("playButton"));
    }
}

} // namespace
} // namespace flonk
