// From the home screen into a level and back, through the driver.
#include "engine/audio/AudioSource.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PowerupDataManager.h"
#include "support/HomeTest.h"
#include "support/OnScreen.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Walks between the home screen and levels, checking what is unlocked, rewarded, remembered and
// reset. Progress comes either from a bot's win through WinAndGoHome or from results entered with
// Book, after which GoHome shows their effect. The waiting helpers poll for a scene or a control
// and then run a little longer, so that the next tap meets a screen that has had time to start.
class HomeJourneyTest : public HomeTest<> {
protected:
    void AwaitScene(const std::string& name) {
        // A failed ASSERT leaves just this helper, so the calling test still runs on to its next
        // line.
        ASSERT_TRUE(RunUntil([&] { return Scene::Current().Name() == name; }, 5));
        RunFor(0.1);
    }

    void Await(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Shown(name)); }, 30)) << name;
        RunFor(0.4);
    }

    void WinAndGoHome() {
        AwaitScene(sceneNames::level);
        driver.Run("settle");
        // The bot has to win, because the steps that follow in the callers depend on a victory.
        ASSERT_THAT(driver.Run("bot bestmove"), HasSubstr(R"("result":"victory")"));
        Await("doneButton");
        RunFor(4);
        Tap("#doneButton");
        AwaitScene(sceneNames::home);
    }

    Ref<AudioSource> Music() { return Home()->Find("musicAudioSource").As<AudioSource>(); }
};

TEST_F(HomeJourneyTest, ANewcomerWinsTheFirstLevelAndIsLedToTheSecond) {
    GoHome(5);
    // An empty status marks a level that is open but not yet won.
    EXPECT_THAT(Statuses(), ElementsAre("", "locked", "locked", "special"));
    EXPECT_TRUE(Entries()[0]->IsGlowing());
    const AudioClip song = Music()->Clip();

    Tap("level m1");
    Tap("#boardPreviewButtonSmall");
    Tap("#boardPreviewButtonLarge");
    const float songPlace = Music()->PlayTime();
    Tap("play");
    EXPECT_TRUE(Shown("tipText"));
    // While the loading card is up, the controls behind it can't be pressed, and the driver
    // reports that by throwing.
    EXPECT_THROW(driver.Tap("#settingsButton"), DriverError);
    ExpectFits("loading");
    // Almost two seconds after play the home scene is still current, so the tip stays up long
    // enough to be read.
    RunFor(1.9);
    EXPECT_EQ(Scene::Current().Name(), sceneNames::home);

    WinAndGoHome();
    RunFor(1);
    EXPECT_EQ(Music()->Clip(), song);
    // The song resumes where it was when play was pressed. The 1.2 is about the 0.1 seconds in
    // AwaitScene plus the second run above; time spent loading or in the level does not move it
    // on.
    EXPECT_NEAR(Music()->PlayTime(), songPlace + 1.2, 0.3);
    Await("levelDetailCanvas");
    EXPECT_THAT(Statuses(), ElementsAre("victory", "", "locked", "special"));
    Tap("play");
    EXPECT_EQ(GameManager::GetLevelNumber(), 2u);
}

// A script that asks for what cannot be done hears so, and nothing happens.
TEST_F(HomeJourneyTest, TheDriverRefusesWhatItCannotDo) {
    GoHome(5);
    // Answer returns the refusal as text where Tap throws, so each bad line can be checked by the
    // start of its reply.
    for (const char* line : {"tap", "tap #", "key", "set unlockall 2", "level zapbot1 2 1"})
        EXPECT_THAT(driver.Answer(line), StartsWith(R"({"ok":false,"error":")")) << line;
    EXPECT_EQ(Scene::Current().Name(), sceneNames::home);
    EXPECT_FALSE(GameManager::IsInfiniKeysEnabled());
}

TEST_F(HomeJourneyTest, FinishingTheFirstChapterOpensTheSecondAndTheArcade) {
    GoHome();
    EXPECT_FALSE(Shown("arcadeButton"));
    Book("m1", "victory");
    Book("m2", "victory");
    Book("m3", "victory");
    GoHome(3);
    EXPECT_FALSE(HomeUI::AnyModalPanelActive()) << "the key is missing";
    EXPECT_TRUE(Entries()[1]->IsGlowing());

    // The three wins alone did not finish the chapter; booking the second level again with its key
    // does.
    Book("m2", "victory", true);
    // A short stay catches the first fanfare by itself; the later ones have joined it by the next
    // check.
    GoHome(0.3);
    EXPECT_THAT(Texts("fanfareText"), ElementsAre("new chapter key acquired!"));
    RunFor(0.9);
    ExpectFits("fanfare");
    RunFor(4);
    EXPECT_THAT(Texts("fanfareText"),
                ElementsAre("new chapter key acquired!", "new chapter unlocked!", "minigame arcade"));
    // The arcade's card waits until the fanfares are dismissed with the done button.
    EXPECT_FALSE(Shown("specialLevelDetailCanvas"));

    Tap("#doneButton");
    Await("specialLevelDetailCanvas");
    RunFor(3);
    Tap("next chapter");
    EXPECT_EQ(TextOf("levelDataSourceChapterText"), "chapter 2");
    EXPECT_THAT(Texts("levelNumberText"), ElementsAre("4", "5", "6"));
    EXPECT_TRUE(Shown("arcadeButton"));
}

TEST_F(HomeJourneyTest, BeatingTheEasyZapbotWinsAPrizeAndOpensTheMediumOne) {
    GoHome();
    Tap("#levelDataSourceIncButton");
    EXPECT_EQ(TextOf("levelDataSourceTitleText"), "versus levels");
    EXPECT_EQ(TextOf("levelDataSourceChapterText"), "zapbot rematch! chapter 1");
    Tap("level v1");
    Tap("#playButton1");
    WinAndGoHome();

    EXPECT_THAT(TextOf("fanfareText"), StartsWith("versus level reward: "));
    EXPECT_EQ(TextOf("detailText"), "first victory over easy zapbot on that level");
    // The prize may be any of three powerups, so their counts are added: exactly one in total,
    // whichever it was.
    EXPECT_EQ(Player().GetPowerupCount("itemzap") + Player().GetPowerupCount("shuffle") +
                  Player().GetPowerupCount("swap"),
              1u);
    RunFor(0.5);
    Tap("#doneButton");
    Await("versusLevelDetailCanvas");
    Tap("#playButton2");
    AwaitScene(sceneNames::level);
    EXPECT_EQ(GameManager::GetZapbotSkillLevel(), "medium");
}

TEST_F(HomeJourneyTest, ThePickerReachesTheOriginalVersusLevelsAndTheChoiceLasts) {
    GoHome();
    Tap("#levelDataSourceButton");
    ExpectFits("picker");
    Tap("#chapterButton.main.2");
    EXPECT_TRUE(Shown("levelDataSourceCanvas")) << "a locked chapter takes no press";
    Tap("original zapbot levels");
    EXPECT_THAT(Statuses(), ElementsAre("", "locked"));

    // The choice has to survive a restart, so it can't be held just in memory.
    Restart();
    GoHome();
    EXPECT_EQ(GameManager::GetLevelDataSource(), "zapbot1");
    // One step away and one back must return to the original levels, not to the rematch levels
    // that a first step from the main ones reaches.
    Tap("#levelDataSourceDecButton");
    Tap("#levelDataSourceIncButton");
    EXPECT_EQ(GameManager::GetLevelDataSource(), "zapbot1") << "it keeps the versus place in the cycle";
}

TEST_F(HomeJourneyTest, SettingsAreChangedAndThenResetByTypingTheCode) {
    // The theme is written before the restart so that the game finds it when it starts again.
    WriteAsset("ItemThemes/plain.json", R"({"itemThemeName": "plain"})");
    Restart();
    // With chapter 2 unlocked there is progress to lose, which the return to chapter 1 after the
    // reset then shows.
    Player().SetMaxUnlockedChapter("", 2);
    GoHome(2);
    Tap("#levelDataSourceIncButton");
    Tap("#settingsButton");
    EXPECT_THAT(OnScreen::LooseTexts("settingsCanvas"), ElementsAre("settings", "items", "sounds"))
        << "the card is its controls, under its title, and its theme rows say which are the pieces and the sounds";
    EXPECT_THAT(OnScreen::LoosePictures("settingsCanvas"), testing::IsEmpty()) << "with no picture beside them";
    Tap("#musicToggle");
    EXPECT_FALSE(Music()->IsPlaying());
    Tap("#audioThemeButton.arcade");
    Tap("#itemThemeButton.plain");
    Tap("#languageButton");
    Tap("Español");
    Tap("#doneButton");
    EXPECT_EQ(TextOf("languageValueText"), "Español");
    // Joining the two names checks both settings at once.
    EXPECT_EQ(GameManager::GetAudioThemeName() + GameManager::GetItemThemeName(), "arcadeplain");

    const auto typeCode = [&](bool right) {
        Tap("#resetButton");
        // The language is Spanish by now, so the expected texts go through Localize too.
        std::vector<std::string> card = {
            Localize("reset the game?"),
            Localize("this erases all your progress, powerups and levels, and can't be undone"),
            Localize("if you're sure, type this code:")};
        // Each code letter is followed by a dash for the letter not typed yet, so a code of A, B,
        // C, D would read A - B - C - D -.
        for (int i = 0; i < 4; ++i)
            card.insert(card.end(), {TextOf(fmt::format("codeText{}", i)), "-"});
        EXPECT_THAT(OnScreen::LooseTexts("confirmResetGameCanvas"), testing::ElementsAreArray(card))
            << "the card says what it erases, then shows the code and the letters typed";
        for (int i = 0; i < 4; ++i) {
            const std::string letter = TextOf(fmt::format("codeText{}", i));
            // With right false, only the third letter is mistyped: A becomes B and anything else
            // becomes A, so it differs whatever the code is.
            Tap("#code" + (right || i != 2 ? letter : letter == "A" ? "B" : "A") + "Button");
        }
        ExpectFits("reset");
        Tap("#confirmButton");
    };
    typeCode(false);
    // The language is still Spanish, so the wrong code erased nothing.
    EXPECT_EQ(GameManager::GetLanguageCode(), "es");
    Tap("#cancelButton");
    typeCode(true);

    EXPECT_FALSE(HomeUI::AnyModalPanelActive());
    EXPECT_EQ(TextOf("levelDataSourceChapterText"), "chapter 1");
    // Three empty names joined give an empty string, so one leftover setting would be enough to
    // fail this.
    EXPECT_EQ(GameManager::GetLanguageCode() + GameManager::GetAudioThemeName() + GameManager::GetItemThemeName(), "");
    RunFor(1);
    EXPECT_TRUE(Music()->IsPlaying());
    Tap("#settingsButton");
    // If the switch still stood at off from before the reset, this tap would turn the music on
    // instead.
    Tap("#musicToggle");
    EXPECT_FALSE(GameManager::IsMusicOn()) << "the switch showed the default again";
}

} // namespace
} // namespace flonk
