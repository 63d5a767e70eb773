// What the home screen and its cards do with the game server.
#include "engine/platform/DateClock.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "support/HomeTest.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HomeOnlineTest : public HomeTest<ServerTest> {
protected:
    // Shares levels "s0", "s1" and so on under one maker, whose name opens a tag without closing
    // it, so a screen that read tags would not show the name as typed.
    void Share(int levelCount) {
        server.Edit([&](StandInWorld& world) {
            for (int i = 0; i < levelCount; ++i)
                world.Share(EasyLevel(fmt::format("s{}", i)), "maker");
            world.players["maker"].playername = "<color=red>Ada";
        });
    }

    void OpenNameCard() {
        GameManager::SetPlayerName("someone");
        GoHome();
        Tap("#settingsButton");
        Tap("#playerNameButton");
    }

    // The field is emptied and focused first, so that what is typed lands there and makes up the
    // whole name.
    void Save(const std::string& name) {
        const auto field = Shown("newNameText").As<TextField>();
        field->SetText("");
        field->Focus();
        driver.Type(name);
        Tap("#saveButton");
    }
};

TEST_F(HomeOnlineTest, SharedChaptersComeInBatchesAndTheChoiceLasts) {
    Share(104);
    GoHome();
    Tap("#levelDataSourceButton");
    ExpectFits("pickeronline");
    Tap("most recent");
    // A batch holds 100 levels. The first list is those and the entry for the next batch, 101 in
    // all; the second is the 4 left over and the entry for the previous batch.
    ASSERT_EQ(Entries().size(), 101u);
    ExpectFits("cloud");
    Entries().back()->OnPress();
    RunFor(0.5);
    ASSERT_EQ(Entries().size(), 5u);
    Tap("previous batch");
    EXPECT_EQ(Entries().size(), 101u);

    Tap("#levelDataSourceButton");
    EXPECT_EQ(Texts("dataSourceNameText").at(2), "shared levels: most recent");
    Tap("<color=red>Ada");
    Restart();
    GoHome(1);
    EXPECT_EQ(TextOf("levelDataSourceChapterText"), "top creator: <color=red>Ada");
    Entries().front()->OnPress();
    EXPECT_TRUE(Shown("cloudLevelDetailCanvas"));
}

// The levels and the chapter's end show the restored progress at once, not at the next visit.
TEST_F(HomeOnlineTest, RestoredProgressShowsInTheColumnAtOnce) {
    server.Edit([](StandInWorld& world) { world.restoreGrant = {.specid = "g1", .mainchapter = 2, .mainlevel = 3}; });
    GoHome(1);
    ASSERT_TRUE(Shown("restoreProgressButton"));
    EXPECT_THAT(Statuses(), testing::Not(testing::Contains("locked")));
    EXPECT_EQ(Texts("levelNameText").back(), "next chapter already unlocked");
    Tap("#restoreProgressButton");
    RunFor(2);
    EXPECT_TRUE(Shown("restoreProgressCanvas"));
}

TEST_F(HomeOnlineTest, AFailedSharedChapterGivesWayToTheMainOnesUntilTheNextVisit) {
    ExpectProblem("LoadCloudChapterFromWeb failed");
    Share(3);
    GoHome();
    // Both faults are set before the picker opens: the first meets the creators' list, where an
    // error stands in the picker, the second the chapter that is chosen next.
    server.FailNext("mobilegetcloudcreatordata", {.status = 500});
    server.FailNext("mobilegetcloudchapterdatav2", {.status = 500});
    Tap("#levelDataSourceButton");
    Tap("sorry, an error occurred");
    Tap("featured");
    EXPECT_TRUE(Shown("dataSourceLoadFailPanel"));
    ExpectFits("loadfail");
    RunFor(2);
    EXPECT_FALSE(Shown("dataSourceLoadFailPanel"));
    EXPECT_EQ(TextOf("levelDataSourceTitleText"), "main challenge");
    Tap("#levelDataSourceButton");
    EXPECT_TRUE(Shown("levelDataSourceCanvas")) << "the switcher takes presses again";

    GoHome(1);
    EXPECT_EQ(GameManager::GetLevelDataSource(), "cloud");
    // The main chapter was a stopgap: "cloud" is still the chosen source, and with the fault used
    // up its three levels load.
    EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(HomeOnlineTest, ANameIsCheckedSentAndThenKeptForAWeek) {
    OpenNameCard();
    std::vector<std::string> cardTexts;
    for (const Ref<Label>& label : Shown("playerNameCanvas")->FindAll<Label>())
        if (label->IsShown() && !label->Text().empty())
            cardTexts.push_back(label->Text());
    EXPECT_THAT(cardTexts,
                ElementsAre("your preassigned player name is", testing::_, "change your player name", "done"));
    Tap("change your player name");
    // Without its outer spaces the first name has 4 characters, one too few, though 7 were typed;
    // the second has 36, one too many.
    for (const std::string& name : {std::string("  abcd "), std::string(36, 'a')}) {
        Save(name);
        EXPECT_EQ(TextOf("validationText"), "please enter a name between 5 and 35 characters long");
    }
    Save("sh1t happens");
    EXPECT_THAT(TextOf("validationText"), HasSubstr("offensive"));
    ExpectFits("name");
    // Exactly 35 characters, 16 before the run of letters and 19 in it. What is typed below is
    // longer: the outer space goes, the run of three spaces becomes one, and double quotes become
    // single ones.
    const std::string longest = "Ada the 'Great' " + std::string(19, 'W');
    Save(" Ada   the \"Great\" " + std::string(19, 'W'));
    EXPECT_EQ(TextOf("playerNameText"), longest);
    ExpectFits("settings");
    server.Edit([&](StandInWorld& world) { EXPECT_EQ(world.players[GameManager::GetPlayerId()].playername, longest); });

    for (const bool isAllowed : {false, true}) {
        // Each round moves the clock on from where it stands. After the first, 3.51 days have
        // passed and the name is still fixed; after the second it is 7.02, just over the week.
        DateClock::SetVirtual(DateTime::UtcNow().AddDays(3.51));
        Tap("#playerNameButton");
        EXPECT_EQ(static_cast<bool>(Shown("startNameChangeButton")), isAllowed);
        Tap("#doneButton");
    }
}

TEST_F(HomeOnlineTest, NoNameChangeIsOfferedOfflineOrWhenSuspended) {
    Device::SetNetworkUp(false);
    OpenNameCard();
    EXPECT_FALSE(Shown("startNameChangeButton"));

    Device::SetNetworkUp(true);
    server.Edit([](StandInWorld& world) { world.players[GameManager::GetPlayerId()] = {"mischief", "suspended"}; });
    OpenNameCard();
    EXPECT_TRUE(Shown("suspendedPanel"));
    EXPECT_FALSE(Shown("startNameChangeButton"));
    ExpectFits("suspended");
}

TEST_F(HomeOnlineTest, ClosingHelpReportsWhatWasRead) {
    GoHome();
    Tap("#helpButton");
    Tap("#incButton");
    RunFor(2);
    // Emptied here, the list of requests holds just what the closing of help sends.
    server.TakeRequests();
    Tap("#doneButton");
    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // Two tips were read: the one help opened on and the one after it.
    EXPECT_EQ(requests[0]["statvalue"], "tips 2 time 3");
}

} // namespace
} // namespace flonk
