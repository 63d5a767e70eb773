#include "engine/data/Text.h"
#include "foundation/utils/Utils.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerDataManager.h"
#include "server/TesterReports.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

class ActionsTest : public ServerTest {
protected:
    // The last form that the server got, with the player's id written as ME.
    std::string LastForm() {
        // back() needs at least one request, so tests call this after Ask or RunFor has let one
        // arrive.
        std::string text;
        for (const auto& [key, value] : HttpForm(server.TakeRequests().back().form))
            text += fmt::format("{}={} ", key, value == GameManager::GetPlayerId() ? "ME" : value);
        return Text::Trim(text);
    }
};

TEST_F(ActionsTest, ALoggedTryReachesTheServerWithEveryField) {
    LevelTrySpec levelTry("zapbot1", "abc", "victory2");
    unsigned value = 0;
    // Each count gets its own number, 1 for score up to 10 for shuffleCount, so two fields swapped
    // on their way into the form would show in the text below.
    for (unsigned* count : {&levelTry.score, &levelTry.usedMoveCount, &levelTry.leftoverMoveCount,
                            &levelTry.rescueCount, &levelTry.totalTime, &levelTry.powerupCount, &levelTry.purchaseCount,
                            &levelTry.purchaseValue, &levelTry.adCount, &levelTry.shuffleCount})
        *count = ++value;
    GameManager::SetLanguageCode("en");
    Client();
    GameManager::LogLevelTry(levelTry);
    // LogLevelTry hands back no outcome to wait for, so the request needs this time to reach the
    // server before LastForm reads it.
    RunFor(1);
    EXPECT_EQ(
        LastForm(),
        fmt::format(
            "action=mobileplayerleveltrynew playerid=ME levelid=abc datasourcename=zapbot1 result=victory2 "
            "score=1 usedmovecount=2 leftovermovecount=3 rescuecount=4 totaltime=5 powerupcount=6 purchasecount=7 "
            "purchasevalue=8 adcount=9 shufflecount=10 appversion={} platform=android screenwidth=1550 "
            "screenheight=872 deviceid={} itemthemename= audiothemename= langcode=en",
            GameManager::GetAppVersion(), Utils::GetDeviceUniqueId()));
}

TEST_F(ActionsTest, ARestoreGrantIsAppliedOnceAndAcknowledgedWithTheProgress) {
    server.Edit([](StandInWorld& world) {
        world.restoreGrant = {.specid = "g1", .mainchapter = 3, .mainlevel = 41, .powerupshuffle = 3, .infinitries = 1};
    });
    const RestoreProgressSpec grant = Ask<RestoreProgressSpec>(&WebManager::GetServerRestoreProgress).reply;
    EXPECT_TRUE(GameManager::GetPlayerDataManager().RestoreProgress(grant));
    // The same grant is turned down the second time. Applied twice, it would give six shuffles,
    // while the text below expects powerupshuffle=3.
    EXPECT_FALSE(GameManager::GetPlayerDataManager().RestoreProgress(grant));

    // The fields that the grant set carry its numbers and the others stay 0. Both the
    // acknowledgement and the later statistic must end in this same text.
    const std::string progress =
        "platform=android mainchapter=3 mainlevel=41 powerupitemzap=0 powerupshuffle=3 powerupswap=0 "
        "poweruphzap=0 powerupvzap=0 powerupazap=0 poweruphvzap=0 powerupdzap=0 powerupszap=0 powerupbonusmoves5=0 "
        "infinikey=0 infinitries=1";
    EXPECT_TRUE(Ask(&WebManager::LogRestoreProgress, "g1").reply.IsSuccess());
    EXPECT_EQ(LastForm(), "action=mobilelogrestoreprogress playerid=ME specid=g1 " + progress);
    WebManager::LogPlayerMiscStats("festredeem", "20");
    RunFor(1);
    EXPECT_EQ(LastForm(), "action=mobileplayermiscstatslog playerid=ME statname=festredeem statvalue=20 " + progress);
}

TEST_F(ActionsTest, ALevelIsSharedEditedLikedFlaggedAndWithdrawn) {
    // The title holds characters with a meaning of their own in a form or in JSON, such as %, &, =
    // and the quote. They must come back unchanged in the comparison after the edit.
    const auto level = std::make_shared<LevelData>(
        LevelData{.levelId = "mine", .boardCols = 9, .boardRows = 9, .title = "50% + \"ñ\" & a=b"});
    // The last value is JSON that holds more JSON as a string, so its inner quotes carry
    // backslashes. In the form a quote becomes &quot; and a backslash &Backslash;, as the check on
    // the form shows.
    level->itemSpecs.assign(200, {1, 2, "lock", "red", R"({"itemExtra":"{\"stageCount\":2}"})"});
    EXPECT_TRUE(Ask(&WebManager::PlayerLevelNew, level).reply.IsSuccess());
    EXPECT_THAT(LastForm(), testing::HasSubstr("{&quot;itemExtra&quot;:&quot;{&Backslash;&quot;stageCount"));
    // Changing the level after the upload makes the comparison below prove that the edit took the
    // place of the first text, and did not add a second level.
    level->info = "now with a hint";
    EXPECT_TRUE(Ask(&WebManager::PlayerLevelEdit, level).reply.IsSuccess());
    // As its file form: a level that lists no goals comes back with an empty list.
    EXPECT_EQ(ToJson(Ask<CloudChapterDataSpec>(&WebManager::GetCloudChapterData, "recent", 0).reply.levels),
              ToJson(std::vector{*level}));

    Ask(&WebManager::PlayerLevelLike, "mine", true);
    EXPECT_EQ(LastForm(), "action=mobileplayerlevellike flaggingplayerid=ME targetlevelid=mine flag=1");
    // The three flags differ in the middle, so 1, 0, 1 in the form shows that each lands in its
    // own field.
    Ask(&WebManager::PlayerLevelFlag, "mine", true, false, true);
    EXPECT_EQ(LastForm(), "action=mobileplayerlevelflag flaggingplayerid=ME targetlevelid=mine flagbrokenlevel=1 "
                          "flagnaughtylevel=0 flagnaughtyplayer=1");
    EXPECT_EQ(Ask<WebLevelStatsData>(&WebManager::GetLevelStatsData, "mine").reply.levelstats.at(0).likeCount, 1u);

    EXPECT_TRUE(Ask(&WebManager::PlayerLevelDelete, "mine").reply.IsSuccess());
    const auto refused = Ask(&WebManager::PlayerLevelDelete, "mine");
    // A refusal is a proper reply: error stays empty and the reason stands in the reply's
    // actionstatustext. Code that looks at error alone would take this for a success.
    EXPECT_EQ(refused.error, "");
    EXPECT_EQ(refused.reply.actionstatustext, "no such level");
}

TEST_F(ActionsTest, TestersReportsComeBackAsTotals) {
    Ask(&WebManager::LevelDevRatingNew, LevelRatingSpec{"ann", "zapbot1", "abc", 4, -2, "hard"});
    EXPECT_EQ(LastForm(),
              "action=mobilelevelratingnew levelid=abc playername=ann difficultyrating=4 funrating=-2 notes=hard");
    Ask(&WebManager::BotLevelTryNew, BotLevelTrySpec{"greedy", "zapbot1", "abc", "victory", 900, 12, 8});
    EXPECT_EQ(LastForm(), "action=mobilebotleveltrynew botname=greedy levelid=abc datasourcename=zapbot1 "
                          "result=victory score=900 usedmovecount=12 leftovermovecount=8");

    // Read back by level id. With a single report for the level, the totals equal what was sent,
    // and the rating keeps its minus sign.
    EXPECT_EQ(
        Ask<WebLevelDevRatingData>(&WebManager::GetLevelDevRatingData, "", "abc").reply.levelratings.at(0).funrating,
        -2);
    EXPECT_EQ(Ask<WebBotLevelTryData>(&WebManager::GetBotLevelTryData, "", "abc").reply.botleveltries.at(0).totalscore,
              900);
}

TEST_F(ActionsTest, OnlyAGoodListOfCreatorsIsCached) {
    server.Edit([](StandInWorld& world) { world.Share({.levelId = "a"}, "ann"); });
    // The fault is used up by one request, so the second Ask reaches the real list. In between,
    // the cache must still be empty.
    server.FailNext("mobilegetcloudcreatordata", {"", 500});
    EXPECT_NE(Ask<CloudCreatorData>(&WebManager::GetCloudCreatorData).error, "");
    EXPECT_FALSE(WebManager::GetCachedCloudCreatorData());
    EXPECT_EQ(Ask<CloudCreatorData>(&WebManager::GetCloudCreatorData).reply.creators.size(), 1u);

    // No time passes between the call and the return, so count changes only if the callback runs
    // inside the call, which is what the cache makes possible.
    const auto cachedCount = [&] {
        std::size_t count = 0;
        Client().GetCloudCreatorData(
            [&](const CloudCreatorData& data, const std::string&) { count = data.creators.size(); });
        return count;
    };
    // Bob's level makes the server's list longer than the cached one: 1 is the old answer, and 2
    // appears once a later call has had time to finish.
    server.Edit([](StandInWorld& world) { world.Share({.levelId = "b"}, "bob"); });
    EXPECT_EQ(cachedCount(), 1u);
    Client().GetCloudCreatorData();
    RunFor(1);
    EXPECT_EQ(cachedCount(), 2u);
}

} // namespace
} // namespace flonk
