#include "driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Device.h"
#include "engine/scene/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/utils/Utils.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "screens/cards/cloud/CloudInfoPanel.h"
#include "screens/cards/cloud/CloudLevelDetailUI.h"
#include "screens/cards/cloud/CloudLevelFlagUI.h"
#include "screens/cards/cloud/LevelFlags.h"
#include "screens/cards/level/VersusMarks.h"
#include "server/CloudDataManager.h"
#include "support/OnScreen.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

using namespace OnScreen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// An outage answers with status 500, while a refusal comes with an error in its body and no status
// set. The tests rest on the difference: a like or flag met by an outage is undone, one that is
// refused stays in the player's records.
const StandInServer::Fault outage{.status = 500};
const StandInServer::Fault refusal{.body = R"({"actionstatustype":"error"})"};

// The featured chapter holds the levels "a" and "b" by a stranger, and the player's own versus level "c", all titled
// with tags.
class SharedLevelCardTest : public ServerTest {
protected:
    SharedLevelCardTest() {
        Screen::SetSize({1163, 872});
        server.Edit([playerId = GameManager::GetPlayerId()](StandInWorld& world) {
            LevelData level{.boardCols = 7,
                            .boardRows = 7,
                            .levelGoalSpecs = std::vector<LevelGoalSpec>{{"red", 9}},
                            .title = "<color=#00ff00>a title"};
            for (const std::string levelId : {"a", "b", "c"}) {
                level.levelId = levelId;
                level.gameMode = levelId == "c" ? "versus" : "";
                world.Share(level, levelId == "c" ? playerId : "stranger");
            }
            world.players["stranger"].playername = "<color=#ff0000>red</color>";
            world.levels[0].stats.playCount = 70;
            world.levels[0].stats.likeCount = 40;
        });
        Client();
        GameManager::GetLevelDataManager().SetCloudChapter("featured");
        RunFor(1);
    }

    // One try counts as having played the level; a test passes 0 to meet the card of a level not
    // yet played.
    void Open(unsigned levelNumber, unsigned tryCount = 1) {
        card->Init(levelNumber, {.status = "victory", .score = 1500, .tryCount = tryCount}, {}, audioSource);
        RunFor(1);
        EXPECT_THAT(driver.ReadScreen().clipped, IsEmpty());
    }

    void Tap(const std::string& target) {
        driver.Tap(target);
        RunFor(0.5);
    }

    static CloudDataManager& Record() { return GameManager::GetCloudDataManager(); }
    static bool IsLiked(const std::string& levelId) {
        return Record().GetCloudLevelLikeSpec(levelId).value_or(CloudLevelLikeSpec()).like;
    }
    // Gives a record a past time, so that a test can begin in the middle of a wait instead of
    // sitting through it.
    static std::string MinutesAgo(double minutes) {
        return Utils::DateTimeToTimestampString(DateTime::Now().AddMinutes(-minutes));
    }
    static void ExpectBothBarred(const std::string& reason) {
        for (const std::string button : {"likeButton", "flagButton"}) {
            EXPECT_FALSE(CanPress(button));
            EXPECT_EQ(TextOf(button + "StatusText"), reason);
        }
    }

    Driver driver;
    Ref<AudioSource> audioSource = Root().Add<AudioSource>("soundAudioSource");
    Ref<CloudLevelDetailUI> card = Root().AddHidden<CloudLevelDetailUI>("card");
};

TEST_F(SharedLevelCardTest, TheCardNamesTheCreatorAndSaysWhatBarsLikingAndFlagging) {
    Open(1, 0);
    EXPECT_EQ(TextOf("levelNumberText"), "featured shared level 1");
    EXPECT_EQ(TextOf("playerNameText"), " created by <color=#ff0000>red</color>");
    // With rich text off, the tags in a stranger's name are drawn as letters and cannot colour the
    // card.
    EXPECT_FALSE(Find("playerNameText").As<Label>()->Style().richText);
    EXPECT_EQ(TextOf("levelNameText"), "<color=#00ff00>a title");
    EXPECT_FALSE(Find("levelNameText").As<Label>()->Style().richText);
    EXPECT_EQ(TextOf("cloudPlaysText"), "plays: 70");
    EXPECT_EQ(TextOf("cloudWinsText"), "wins: --");
    EXPECT_EQ(SpriteOf("cloudStatusImage"), "cards/cloudNormal");
    ExpectBothBarred("play level first");

    Open(3);
    EXPECT_EQ(TextOf("playerNameText"), " created by anonymous aardvark (that's you)");
    EXPECT_TRUE(CanPress("playButton3"));
    ExpectBothBarred("this is your level");

    // The player stays banned from here on. Once the network is down as well, the card names the
    // missing internet, so that reason comes before the ban.
    GameManager::SetPlayerStatus("banned");
    Open(1);
    ExpectBothBarred("you're banned");

    Device::SetNetworkUp(false);
    Open(1);
    ExpectBothBarred("no internet");
    EXPECT_EQ(SpriteOf("cloudStatusImage"), "cards/cloudNoAccess");
}

// A versus level's marks take the colours of the skills beaten, and mid grey until then; a plain "victory" from
// before the skills lights the hard one alone. The colour alone tells a win.
TEST_F(SharedLevelCardTest, AVersusLevelsMarksTakeTheColoursOfTheSkillsBeaten) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},          {"defeat", ""},     {"victory", "3"},
                                                         {"victory1", "1"}, {"victory2", "12"}, {"victory3", "123"}};
    for (const auto& [status, litMarks] : cases) {
        SCOPED_TRACE(status);
        card->Init(3, {.status = status, .tryCount = 1}, {}, audioSource);
        RunFor(0.1);
        std::string lit;
        for (std::size_t skill = 0; skill < zapbotSkillLevels.size(); ++skill) {
            const Color color = Find(fmt::format("victory{}StatusImage", skill + 1)).As<Image>()->GetColor();
            const bool isLit = color == GameManager::GetZapbotSkillLevelColor(zapbotSkillLevels[skill]);
            // A mark in its skill's colour adds its number, a mid grey one adds nothing, and one
            // of another colour adds a question mark that fails the comparison. For "victory2"
            // marks 1 and 2 are coloured and 3 is grey, which gives "12".
            lit += isLit ? std::to_string(skill + 1) : color == Color::Gray(0.5f) ? "" : "?";
        }
        EXPECT_EQ(lit, litMarks);
        EXPECT_THAT(LoosePictures("victoryMarks"),
                    ElementsAre("victory1StatusImage", "victory2StatusImage", "victory3StatusImage"));
    }
}

TEST_F(SharedLevelCardTest, StatisticsAreFetchedEveryHalfHourAndNeverGoDown) {
    for (const double age : {29, 30}) {
        Record().SetCloudLevelStats("a", {.playCount = 90, .likeCount = 5}, MinutesAgo(age));
        server.TakeActions();
        Open(1);
        // The bool serves as a count: no request when the record is 29 minutes old, one when it is
        // 30.
        EXPECT_THAT(server.TakeActions(), Contains("mobilegetlevelstats").Times(age == 30));
        // The card takes the larger of each pair. The record has 90 plays and 5 likes, the server
        // 70 and 40, so it shows 90 and 40, even after a fetch.
        EXPECT_EQ(TextOf("cloudPlaysText"), "plays: 90");
        EXPECT_EQ(TextOf("cloudLikesText"), "likes: 40");
    }

    // Two sets of counts come back for one level. Neither is taken: the card keeps its 1 play and
    // no record is stored for "b".
    server.FailNext("mobilegetlevelstats", {.body = R"({"levelstats":[{"playCount":8},{"playCount":9}]})"});
    Open(2);
    EXPECT_EQ(TextOf("cloudPlaysText"), "plays: 1");
    EXPECT_FALSE(Record().GetCloudLevelStats("b"));
}

TEST_F(SharedLevelCardTest, ALikeCanBeTakenBackAfterItsWait) {
    Open(1);
    Tap("like");
    EXPECT_EQ(TextOf("likeButton"), "liked");
    EXPECT_EQ(TextOf("cloudLikesText"), "41 likes");
    EXPECT_FALSE(CanPress("likeButton"));

    Record().SetCloudLevelLikeSpec("a", true, MinutesAgo(10));
    Open(1);
    EXPECT_EQ(TextOf("likeButtonStatusText"), "available in 19 min");
    EXPECT_FALSE(CanPress("likeButton"));
    // Nineteen minutes pass in one frame with the card still open, and its next frames clear the
    // wait without another Init.
    FrameClock::BeginFrame(19 * 60);
    RunFor(0.1);
    EXPECT_EQ(TextOf("likeButtonStatusText"), "");

    Tap("liked");
    EXPECT_FALSE(IsLiked("a"));
    EXPECT_TRUE(CanPress("likeButton"));
}

TEST_F(SharedLevelCardTest, WhatNeverReachesTheServerIsUndoneAndWhatItRefusesStays) {
    Open(1);
    server.FailNext("mobileplayerlevellike", outage);
    server.FailNext("mobileplayerlevelflag", outage);
    Tap("like");
    Tap("flag");
    EXPECT_EQ(TextOf("saveFlagButtonStatusText"), "(change level flags)");
    EXPECT_THAT(LooseTexts("flagPanel"), ElementsAre("(change level flags)")) << "the card's switches ask nothing";
    Tap("#flagBrokenLevelToggle");
    Tap("save");
    ExpectBothBarred("sorry, an error occurred");
    EXPECT_FALSE(IsLiked("a"));
    EXPECT_FALSE(LevelFlags::Load("a").Any());

    Open(2);
    server.FailNext("mobileplayerlevellike", refusal);
    server.FailNext("mobileplayerlevelflag", refusal);
    Tap("like");
    EXPECT_EQ(TextOf("likeButton"), "like");
    Tap("flag");
    Tap("#flagNaughtyPlayerToggle");
    Tap("save");
    // After a refusal the panel stays open with its switch locked, and the choice is kept in the
    // player's records.
    EXPECT_TRUE(Has("flagPanel"));
    EXPECT_FALSE(CanPress("flagNaughtyPlayerToggle"));
    EXPECT_TRUE(IsLiked("b"));
    EXPECT_EQ(LevelFlags::Load("b"), (LevelFlags{.naughtyPlayer = true}));
}

// A like or a flag that never reaches the server says so in English, whatever the player's language.
TEST_F(SharedLevelCardTest, ALostLikeOrFlagSaysSoInEnglishInEveryLanguage) {
    // Each language gets a level of its own, so the errors and undone records of the first round
    // have no part in the second.
    for (const auto& [language, levelNumber] : {std::pair{"es", 1u}, {"ru", 2u}}) {
        SCOPED_TRACE(language);
        GameManager::SetLanguageCode(language);
        ASSERT_NE(Localize("sorry, an error occurred"), "sorry, an error occurred");
        Open(levelNumber);
        server.FailNext("mobileplayerlevellike", outage);
        server.FailNext("mobileplayerlevelflag", outage);
        Tap(Localize("like"));
        Tap(Localize("flag"));
        Tap("#flagBrokenLevelToggle");
        Tap(Localize("save"));
        ExpectBothBarred("sorry, an error occurred");
    }
}

// The like button among a level's readouts tells its wait, and a like lost on its way, in English whatever the
// player's language.
TEST_F(SharedLevelCardTest, TheLevelsLikeButtonTellsItsWaitAndALostLikeInEnglishInEveryLanguage) {
    GameManager::SetLevelDataSource(levelSources::cloud);
    Record().SetCloudLevelLikeSpec("a", true, MinutesAgo(10));
    const auto panel = Root().Add<Canvas>("readoutCanvas")->AddHidden<CloudInfoPanel>("cloudInfoPanel");
    for (const char* language : {"es", "ru"}) {
        SCOPED_TRACE(language);
        GameManager::SetLanguageCode(language);
        ASSERT_NE(Localize("like"), "like");
        panel->Init("a", audioSource);
        RunFor(0.5);
        EXPECT_EQ(TextOf("likeButtonStatusText"), "available in 19 min");

        // The same panel moves on to "b". The lost like is undone, so the second language starts
        // from an unliked "b" too.
        panel->Init("b", audioSource);
        server.FailNext("mobileplayerlevellike", outage);
        Tap(Localize("like"));
        EXPECT_EQ(TextOf("likeButtonStatusText"), "sorry, web error");
        EXPECT_FALSE(IsLiked("b"));
    }
}

TEST_F(SharedLevelCardTest, LateRepliesLeaveTheNextLevelAlone) {
    // Liked an hour ago, "b" is past its wait, so its like can be taken back at the end.
    Record().SetCloudLevelLikeSpec("b", true, MinutesAgo(60));
    // An earlier flag shows that a failed save goes back to what was stored before, and not to no
    // flags at all.
    LevelFlags{.naughtyLevel = true}.Store("a");
    Open(3);
    server.FailNext("mobileplayerlevellike", outage);
    server.FailNext("mobileplayerlevelflag", outage);

    // No frame runs between these, so all three replies for "a" find "b" on the card.
    card->Init(1, {.tryCount = 1}, {}, audioSource);
    card->LikeButtonPressed();
    card->Find("flagBrokenLevelToggle").As<Toggle>()->SetOn(true);
    card->SaveFlagButtonPressed();
    Open(2);

    EXPECT_FALSE(IsLiked("a"));
    EXPECT_EQ(LevelFlags::Load("a"), (LevelFlags{.naughtyLevel = true}));
    EXPECT_EQ(Record().GetCloudLevelStats("a")->playCount, 70u);
    EXPECT_TRUE(IsLiked("b"));
    EXPECT_FALSE(Record().GetCloudLevelFlagSpec("b"));
    EXPECT_EQ(TextOf("cloudPlaysText"), "plays: 1");
    EXPECT_TRUE(CanPress("flagButton"));
    Tap("liked");
    EXPECT_EQ(TextOf("cloudLikesText"), "0 likes");
}

TEST_F(SharedLevelCardTest, TheFlagDialogSavesOnlyAChangeAndUndoesItsOwnFailure) {
    const auto dialog = Root().AddHidden<CloudLevelFlagUI>("dialog");
    std::vector<bool> answers;
    const auto open = [&](const std::string& levelId) {
        dialog->Init(levelId, [&](bool saved) { answers.push_back(saved); });
    };
    const LevelFlags earlier{.naughtyLevel = true};
    earlier.Store("a");

    open("a");
    EXPECT_THAT(LooseTexts("dialog"), ElementsAre("flag this level", "what is wrong with this level?"));
    // The switch goes on, off and on again. Saving is open while the choice differs from the
    // stored one, so the second tap closes it.
    for (const bool isChanged : {true, false, true}) {
        Tap("#flagBrokenLevelToggle");
        EXPECT_EQ(CanPress("saveFlagButton"), isChanged);
    }
    server.FailNext("mobileplayerlevelflag", outage);
    dialog->SaveFlagButtonPressed();
    // No frame has run since the press, so the flags are stored at once, ahead of the server's
    // answer.
    EXPECT_TRUE(LevelFlags::Load("a").brokenLevel);

    open("b");
    Tap("#flagBrokenLevelToggle");
    Tap("cancel");
    // The failure for "a" arrives while the dialog shows "b", and puts back the flags of "a"
    // alone.
    EXPECT_EQ(LevelFlags::Load("a"), earlier);
    EXPECT_FALSE(Record().GetCloudLevelFlagSpec("b"));
    // One answer for the save and one for the cancel; the late failure adds no third.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

} // namespace
} // namespace flonk
