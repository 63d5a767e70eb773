#include <chrono>
#include <functional>
#include <thread>

#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/audio/SoundCapture.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/language/LanguageManager.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/LevelTrySpec.h"
#include "screens/cards/level/VersusMarks.h"
#include "server/CloudDataManager.h"
#include "server/SharedLevelChanges.h"
#include "support/OnScreen.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

class OwnLevelCardTest : public ServerTest {
protected:
    OwnLevelCardTest() {
        GameManager::SetLevelDataSource("player");
        Settings::SetString("LevelDataSource", "player");
        for (const int index : {0, 1})
            GameManager::GetLevelSuite()->InsertLevelData(
                index, {.levelId = Id(index + 1),
                        .boardCols = 7,
                        .boardRows = 7,
                        .levelGoalSpecs = std::vector<LevelGoalSpec>{{"zapspots", 30}},
                        .gameMode = index == 1 ? "versus" : "",
                        .initMoveCount = 20,
                        .title = "mine"});
        GoHome();
    }

    static std::string Id(int levelNumber) { return std::string(32, 'a' + levelNumber); }
    static CloudDataManager& Record() { return GameManager::GetCloudDataManager(); }

    void GoHome() {
        Stage::Load(sceneNames::home);
        RunFor(2);
    }

    void Tap(const std::string& target) {
        driver.Tap(target);
        RunFor(0.5);
    }

    void Open(int levelNumber) {
        if (Card()->IsShown())
            Tap("#cancelButton");
        Tap("#levelButton" + std::to_string(levelNumber));
    }

    void ComeBackAfter(double minutes) {
        Restart(minutes * 60);
        GoHome();
        Open(1);
    }

    // Lets the stand-in server's threads work, with frames between, until the condition holds or 5 s have passed.
    bool AwaitServer(const std::function<bool()>& condition) {
        for (int wait = 0; wait < 500; ++wait) {
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFor(0.02);
        }
        return condition();
    }

    // The headline of the notice on show, or "none".
    std::string Announced() {
        const Ref<Node> fanfare = Root().Find("fanfareCanvas");
        return fanfare && fanfare->IsShown() ? fanfare->Find("fanfareText").As<Label>()->Text() : std::string("none");
    }

    Ref<Node> Card() { return Root().Find("editLevelDetailCanvas"); }
    std::string TextOf(const std::string& name) { return Card()->Find(name).As<Label>()->Text(); }
    bool IsUsable(const std::string& name) { return Card()->Find(name).As<Button>()->IsInteractable(); }

    Driver driver;
};

TEST_F(OwnLevelCardTest, ShareEditSyncAfterTheCooldownAndUnshare) {
    Open(1);
    EXPECT_EQ(TextOf("syncButtonStatusText"), "share level first");
    Tap("share");
    EXPECT_EQ(TextOf("cloudStatusText"), "level is shared");
    EXPECT_EQ(TextOf("syncButtonStatusText"), "") << "cleared at the press, and left so";
    EXPECT_FALSE(IsUsable("deleteButton"));
    EXPECT_EQ(TextOf("deleteButtonStatusText"), "");

    ComeBackAfter(10);
    EXPECT_EQ(TextOf("unshareButtonStatusText"), "available in 20 min");
    EXPECT_EQ(TextOf("syncButtonStatusText"), "edit level first");
    Record().SetPlayerLevelEditTimestamp(Id(1), Utils::GetLocalTimestamp());
    ComeBackAfter(19.5);
    EXPECT_EQ(TextOf("cloudStatusText"), "level is shared but changes aren't synced");
    EXPECT_FALSE(IsUsable("syncButton"));
    RunFor(30);
    Tap("sync");
    EXPECT_EQ(TextOf("syncButtonStatusText"), "synced");

    ComeBackAfter(31);
    Tap("unshare");
    EXPECT_EQ(TextOf("unshareButtonStatusText"), "unshared");
    EXPECT_FALSE(Record().IsLevelShared(Id(1)));
    EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "0");
}

TEST_F(OwnLevelCardTest, AnyReplyButSuccessLeavesTheLevelUnshared) {
    for (const StandInServer::Fault& fault :
         {StandInServer::Fault{.status = 500}, {.body = R"({"actionstatustype":"failure"})"}}) {
        server.FailNext("mobileplayerlevelnew", fault);
        Open(1);
        Tap("share");
        EXPECT_EQ(TextOf("shareButtonStatusText"), "sorry, an error occurred");
        EXPECT_FALSE(Record().IsLevelShared(Id(1)));
        EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "0");
        EXPECT_EQ(log.Count("EditLevelDetailUI.ShareButtonPressed server error: "), 1);
        log.Take();
    }
}

// The reply may come when the card has been shut, or shows another level: the record follows the reply, and only the
// card of the level that was sent may show it.
TEST_F(OwnLevelCardTest, ALateReplySettlesTheRecordAndLeavesAnotherLevelsCardAlone) {
    const StandInServer::Fault failure{.body = R"({"actionstatustype":"failure"})"};
    for (const bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "success" : "failure");
        Open(1);
        server.HoldReplies("mobileplayerlevelnew");
        if (!succeeds)
            server.FailNext("mobileplayerlevelnew", failure);
        Engine::Current().WaitForRequests(false);
        Tap("share");
        EXPECT_TRUE(Record().IsLevelShared(Id(1))) << "booked at the press";
        Tap("#cancelButton");
        Open(2);

        server.ReleaseReplies();
        Engine::Current().WaitForRequests(true);
        RunFor(1);
        EXPECT_EQ(Record().IsLevelShared(Id(1)), succeeds);
        EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), succeeds ? "1" : "0");
        EXPECT_EQ(Root().Find("levelButton1")->Find("cloudImage")->IsActive(), succeeds);
        EXPECT_FALSE(Record().IsLevelShared(Id(2)));
        EXPECT_EQ(TextOf("cloudStatusText"), "level is not shared");
        EXPECT_EQ(TextOf("shareButtonStatusText"), "");
        EXPECT_TRUE(IsUsable("shareButton"));
    }
}

// Leaving home ends its requests. A change whose reply was lost goes out again when home is next shown, which tells the
// player how it went; an unshare that reached the server the first time is not sent twice.
TEST_F(OwnLevelCardTest, AChangeWhoseReplyWasLostOnLeavingHomeIsSentAgainAndAnnounced) {
    // The held request reaches the server, which acts on it only once the player has left home.
    const auto leaveHomeWhileHeld = [&](const std::string& action, const std::string& button, bool sharedAfter) {
        Open(1);
        server.HoldReplies(action);
        Engine::Current().WaitForRequests(false);
        server.TakeActions();
        Tap(button);
        bool arrived = false;
        for (int wait = 0; wait < 500 && !arrived; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFor(0.02);
            arrived = std::ranges::count(server.TakeActions(), action) > 0;
        }
        ASSERT_TRUE(arrived);
        Stage::Load(sceneNames::arcade);
        RunFor(1);
        server.ReleaseReplies();
        bool acted = false;
        for (int wait = 0; wait < 500 && !acted; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            server.Edit([&](StandInWorld& world) { acted = (world.FindLevel(Id(1)) != nullptr) == sharedAfter; });
        }
        ASSERT_TRUE(acted);
        RunFor(1);
        Engine::Current().WaitForRequests(true);
        server.TakeActions();
    };

    // The resent share is refused: the record and the badge are put back.
    leaveHomeWhileHeld("mobileplayerlevelnew", "share", true);
    EXPECT_TRUE(Record().IsLevelShared(Id(1)));
    server.FailNext("mobileplayerlevelnew", {.body = R"({"actionstatustype":"failure"})"});
    GoHome();
    EXPECT_EQ(Announced(), "your level could not be shared");
    EXPECT_FALSE(Record().IsLevelShared(Id(1)));
    EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "0");
    EXPECT_FALSE(Root().Find("levelButton1")->Find("cloudImage")->IsActive());

    // Sent again, it is taken.
    Tap("#doneButton");
    leaveHomeWhileHeld("mobileplayerlevelnew", "share", true);
    GoHome();
    EXPECT_THAT(server.TakeActions(), testing::Contains("mobileplayerlevelnew"));
    EXPECT_EQ(Announced(), "your level is shared");
    EXPECT_TRUE(Record().IsLevelShared(Id(1)));
    EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "1");
    EXPECT_EQ(SharedLevelChanges::CountWaiting(), 0u);

    // The unshare reached the server before the player left: home finds the level gone and sends nothing more.
    Restart(31 * 60);
    GoHome();
    leaveHomeWhileHeld("mobileplayerleveldelete", "unshare", false);
    GoHome();
    EXPECT_THAT(server.TakeActions(), testing::Not(testing::Contains("mobileplayerleveldelete")));
    EXPECT_EQ(Announced(), "your level is no longer shared");
    EXPECT_FALSE(Record().IsLevelShared(Id(1)));
    EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "0");
}

// A game that quits while a share waits for its reply keeps the share with the record: the next start sends it again
// and tells the player how it went. The share's sound waits for the server's word.
TEST_F(OwnLevelCardTest, AShareWhoseReplyIsLostWhenTheGameQuitsIsSentAtTheNextStartAndAnnounced) {
    const std::string share = "mobileplayerlevelnew";
    const auto quitWhileSharing = [&] {
        Open(1);
        server.HoldReplies(share);
        Engine::Current().WaitForRequests(false);
        server.TakeActions();
        const SoundCapture sounds;
        Tap("share");
        ASSERT_TRUE(AwaitServer([&] { return std::ranges::count(server.TakeActions(), share) > 0; }));
        EXPECT_EQ(sounds.Count("fanfare"), 0) << "no sound before the server took the share";

        Restart(60);
        EXPECT_EQ(SharedLevelChanges::CountWaiting(), 1u) << "the share outlives the game";
        EXPECT_TRUE(Record().IsLevelShared(Id(1)));
        EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "1");
        server.ReleaseReplies();
        ASSERT_TRUE(AwaitServer([&] {
            bool shared = false;
            server.Edit([&](StandInWorld& world) { shared = world.FindLevel(Id(1)) != nullptr; });
            return shared;
        }));
        server.TakeActions();
    };

    // The share sent again is refused: the record is put back.
    quitWhileSharing();
    server.FailNext(share, {.body = R"({"actionstatustype":"failure"})"});
    GoHome();
    EXPECT_THAT(server.TakeActions(), testing::Contains(share));
    EXPECT_EQ(Announced(), "your level could not be shared");
    EXPECT_FALSE(Record().IsLevelShared(Id(1)));
    EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "0");
    EXPECT_EQ(SharedLevelChanges::CountWaiting(), 0u);

    // The share sent again is taken, and is not sent a third time.
    Tap("#doneButton");
    quitWhileSharing();
    GoHome();
    EXPECT_THAT(server.TakeActions(), testing::Contains(share));
    EXPECT_EQ(Announced(), "your level is shared");
    EXPECT_TRUE(Record().IsLevelShared(Id(1)));
    EXPECT_EQ(Record().GetCloudMiscStat("SharedLevelCount"), "1");
    EXPECT_EQ(SharedLevelChanges::CountWaiting(), 0u);
    Restart(60);
    GoHome();
    EXPECT_THAT(server.TakeActions(), testing::Not(testing::Contains(share)));
    EXPECT_EQ(Announced(), "none");
}

TEST_F(OwnLevelCardTest, SharingIsRefusedWithAReason) {
    Record().SetCloudMiscStat("SharedLevelCount", "300");
    Open(2);
    EXPECT_EQ(TextOf("shareButtonStatusText"), "too many shared levels");
    GameManager::SetPlayerStatus("banned");
    Open(2);
    EXPECT_EQ(TextOf("cloudStatusText"), "your sharing privileges have been revoked");
    EXPECT_EQ(TextOf("syncButtonStatusText"), "you're banned");
    Device::SetNetworkUp(false);
    Open(2);
    EXPECT_EQ(TextOf("shareButtonStatusText"), "no internet");
    EXPECT_FALSE(IsUsable("shareButton"));
}

// Each button clicks when it is pressed, and only then: one that cannot be pressed stays silent.
TEST_F(OwnLevelCardTest, EveryButtonOfTheCardClicks) {
    const struct {
        int level;
        const char* button;
        int clicks;
    } presses[] = {
        {1, "#boardPreviewButtonSmall", 1},
        {1, "#syncButton", 0},
        {1, "#deleteButton", 1},
        {1, "#cancelButton", 1},
        {2, "#shareButton", 1},
        {2, "#deleteButton", 0},
        {2, "#versusSkill3Button", 1},
        {1, "#cloneLevelButton", 1},
        {1, "#editLevelButton", 1},
        {1, "#playButton", 1},
    };
    for (const auto& [level, button, clicks] : presses) {
        SCOPED_TRACE(button);
        GoHome();
        Open(level);
        const SoundCapture sounds;
        Tap(button);
        EXPECT_EQ(sounds.Count("itemClick"), clicks);
    }
    GoHome();
    Open(1);
    Tap("#boardPreviewButtonSmall");
    const SoundCapture sounds;
    Tap("#boardPreviewButtonLarge");
    EXPECT_EQ(sounds.Count("itemClick"), 1);
}

// A button that cannot be pressed shows its icon faint; pressed, it holds its icon and title a little smaller.
TEST_F(OwnLevelCardTest, TheServerButtonsGiveUnderTheFingerAndDimWhenTheyCannotBePressed) {
    Open(1);
    const auto iconAlpha = [this](const std::string& button) {
        return Card()->Find(button + "Icon").As<Image>()->GetColor().a;
    };
    EXPECT_EQ(iconAlpha("shareButton"), 1);
    EXPECT_FLOAT_EQ(iconAlpha("syncButton"), 0.2f);
    EXPECT_EQ(iconAlpha("deleteButton"), 1);

    const Ref<Widget> share = Card()->Find("shareButton").As<Widget>();
    driver.Press(Screen::CanvasToPixels().Apply(share->CanvasBounds().Center()));
    EXPECT_EQ(Card()->Find("shareButtonIcon")->Scale().x, 0.95f);
    driver.Release();
    RunFor(0.5);
    EXPECT_EQ(Card()->Find("shareButtonIcon")->Scale().x, 1);
    EXPECT_FLOAT_EQ(iconAlpha("shareButton"), 0.2f);
    EXPECT_FLOAT_EQ(iconAlpha("deleteButton"), 0.2f) << "a shared level cannot be deleted";
}

TEST_F(OwnLevelCardTest, DeletingAsksFirstAndPlayingTakesTheChosenSkill) {
    Open(1);
    Tap("delete");
    Tap("cancel");
    EXPECT_EQ(GameManager::GetLevelSuite()->GetLevelCount(), 2);
    Open(1);
    Tap("delete");
    Tap("#confirmButton");
    ASSERT_EQ(GameManager::GetLevelSuite()->GetLevelCount(), 1);

    Open(1);
    Tap("medium");
    Tap("play");
    EXPECT_EQ(GameManager::GetZapbotSkillLevel(), "medium");
}

// Each mark of a versus level takes the colour of its skill once that is beaten, and grey until then: a plain
// "victory" from before the skills lights the hard one alone. The marks carry no sign besides.
TEST_F(OwnLevelCardTest, AVersusLevelsMarksTakeTheColoursOfTheSkillsBeaten) {
    const std::pair<const char*, const char*> cases[] = {
        {"defeat", "---"}, {"victory", "--h"}, {"victory1", "e--"}, {"victory2", "em-"}, {"victory3", "emh"}};
    for (const auto& [status, lit] : cases) {
        SCOPED_TRACE(status);
        GameManager::LogLevelTry({"player", Id(2), status}); // each better than the one before, so it stands
        GoHome();
        Open(2);
        std::string shown;
        for (std::size_t skill = 0; skill < zapbotSkillLevels.size(); ++skill) {
            const Color color = Card()->Find(fmt::format("victory{}StatusImage", skill + 1)).As<Image>()->GetColor();
            const bool isLit = color == GameManager::GetZapbotSkillLevelColor(zapbotSkillLevels[skill]);
            shown += isLit ? zapbotSkillLevels[skill][0] : color == Color::Gray(0.5f) ? '-' : '?';
        }
        EXPECT_EQ(shown, lit);
        EXPECT_THAT(OnScreen::LoosePictures("versusPanel"),
                    testing::ElementsAre("victory1StatusImage", "victory2StatusImage", "victory3StatusImage"));
    }
}

// A maker who names a level "settings" means the word, not the game's button: it is never translated.
TEST_F(OwnLevelCardTest, ALevelKeepsItsMakersWordsInEveryLanguage) {
    LevelData level = *GameManager::GetLevelSuite()->GetLevelDataByIndex(0);
    level.title = "settings";
    level.info = "play";
    GameManager::GetLevelSuite()->UpdateLevelData(0, level);
    GameManager::SetLanguageCode("ru");
    GoHome();
    Open(1);
    EXPECT_EQ(TextOf("levelNameText"), "settings");
    Tap("#playButton");
    RunFor(3);
    const auto shown = [&](const std::string& text) {
        return std::ranges::any_of(Root().FindAll<Label>(), [&](const Ref<Label>& label) {
            return label->IsShown() && label->Text().find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(shown("play"));
    EXPECT_TRUE(RunUntil([&] { return shown("settings"); }, 20)) << "the title takes its turn beside the goals";
    EXPECT_THAT(GameManager::GetLanguageManager().TakeUntranslated(), testing::IsEmpty());
}

} // namespace
} // namespace flonk
