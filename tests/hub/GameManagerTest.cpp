/*
 * Takes the hub through settings, lives, chapters, powerups and scene changes by way of
 * GameManager's static calls. Tests change something and read it back, in several cases after
 * Restart, which shows what was stored and not merely remembered. Eavesdropper records the order
 * in which listeners are called, and NotingLoadingScreen takes the loading screen's place so that
 * requests can be read as text.
 */
#include "driver/Driver.h"
#include "engine/data/Xml.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "hub/HubTest.h"
#include "hub/ILoadingScreen.h"
#include "hub/SceneNames.h"
#include "hub/language/LanguageManager.h"
#include "hub/player/PowerupDataManager.h"

namespace flonk {
namespace {

using namespace testing;

using GameManagerTest = HubTest;

// Writes down what the hub tells it.
struct Eavesdropper : Node {
    // Each listener is registered with the node as its owner, so destroying the node silences them
    // all. OnLives is given as a member function because RemoveUpdateLivesListener has to be
    // handed the same pair again; two lambdas could not be matched.
    Eavesdropper() {
        GameManager::AddUpdatePlayerNameListener({this, [this] { heard.push_back("name"); }});
        GameManager::AddUpdateLivesListener({this, &Eavesdropper::OnLives});
        GameManager::AddUpdateKeysListener({this, [this] { heard.push_back("keys"); }});
        GameManager::AddUpdatePowerupCountListener({this, &Eavesdropper::Hear});
        GameManager::AddUpdateArcadeTokenCountListener({this, [this] { heard.push_back("tokens"); }});
        GameManager::AddUpdateRewardProgressListener({this, &Eavesdropper::Hear});
        GameManager::AddToggleMusicListener({this, [this] { heard.push_back("music"); }});
        GameManager::AddAdjustVolumeListener({this, &Eavesdropper::OnVolume});
        GameManager::AddUpdateItemThemeListener({this, [this] { heard.push_back("theme"); }});
        GameManager::AddUpdateLanguageListener({this, [this] { heard.push_back("language"); }});
    }

    void Hear(const std::string& what) { heard.push_back(what); }
    // Asks for the number inside the call, so the note shows whether the change was made before
    // the listeners were told.
    void OnLives() { Hear(fmt::format("{} lives", GameManager::GetLives())); }
    void OnVolume(const std::string& flavor, float volume) { Hear(fmt::format("{} {}", flavor, volume)); }

    std::vector<std::string> heard;
};

struct NotingLoadingScreen : Node, ILoadingScreen {
    void InitAsync(const std::string& sceneName, unsigned levelNumber, float seconds) override {
        requests.push_back(fmt::format("{} {} {}", sceneName, levelNumber, seconds));
    }

    std::vector<std::string> requests;
};

// Every value differs from its default, so a setting that is lost, or not reset, shows up. The
// speed of 5 is over the limit and reads back as 2.
void ChangeEverySetting() {
    GameManager::SetPlayerName("ada");
    GameManager::SetPlayerStatus("suspended");
    GameManager::SetItemThemeName("other");
    GameManager::SetAudioThemeName("arcade");
    GameManager::SetLanguageCode("es");
    GameManager::SetSoundOn(false);
    GameManager::SetMusicOn(false);
    GameManager::SetSoundVolume(0.25f);
    GameManager::SetMusicVolume(0.75f);
    GameManager::SetSpeed(5);
}

// The order is name, status, item theme, audio theme, language, sound, music, sound volume, music
// volume, speed. A new player has five empty texts in front, hence the five bars before the first
// true.
std::string DescribeSettings() {
    using G = GameManager;
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", G::GetPlayerName(), G::GetPlayerStatus(), G::GetItemThemeName(),
                       G::GetAudioThemeName(), G::GetLanguageCode(), G::IsSoundOn(), G::IsMusicOn(),
                       G::GetSoundVolume(), G::GetMusicVolume(), G::GetSpeed());
}

TEST_F(GameManagerTest, AFirstStartGivesAnIdFiveLivesAndChapterOneAndChangesSurviveARestart) {
    const std::string id = GameManager::GetPlayerId();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(GameManager::GetLives(), 5u);
    EXPECT_THAT(CurrentLevelIds(), ElementsAre("main1", "main2", "main3"));
    EXPECT_EQ(DescribeSettings(), "|||||true|true|1|0.5|1");

    ChangeEverySetting();
    GameManager::IncPowerupCount("hzap", 3);
    GameManager::SetZapbotSkillLevel("easy");
    Restart();

    EXPECT_EQ(GameManager::GetPlayerId(), id);
    EXPECT_EQ(DescribeSettings(), "ada|suspended|other|arcade|es|false|false|0.25|0.75|2");
    EXPECT_EQ(GameManager::GetLanguageManager().GetActiveLanguageCode(), "es");
    EXPECT_EQ(GameManager::GetPowerupCount("hzap"), 3u);
    // The skill level is not kept over a restart: easy is gone and hard is back.
    EXPECT_EQ(GameManager::GetZapbotSkillLevel(), "hard");
}

TEST_F(GameManagerTest, OddStoredSettingsAreReadWithCare) {
    // Any stored number can turn up here; 2 does not count as on.
    Settings::SetInt("SoundOn", 2);
    Settings::SetFloat("GameSpeed", 3);
    Restart();
    EXPECT_FALSE(GameManager::IsSoundOn());
    EXPECT_EQ(GameManager::GetSpeed(), 2);
    // Speeds run from 0.1 to 2, and the share is taken from the stored 3, not from the capped 2:
    // (3 - 0.1) / (2 - 0.1).
    EXPECT_FLOAT_EQ(GameManager::GetSpeedPercent(), 2.9f / 1.9f);

    // A damaged or hand-edited file: a volume out of range would invert or deafen, and no number is no speed.
    const std::tuple<const char*, float, float, float> cases[] = {{"-1", 0, 0, 0.1f},
                                                                  {"4294967296", 1, 1, 2},
                                                                  {"nan", 1, 0.5f, 1},
                                                                  {"inf", 1, 0.5f, 1},
                                                                  {"0.3", 0.3f, 0.3f, 0.3f}};
    // Numbers out of range go to the nearest limit, 0 or 1 for the volumes and 0.1 or 2 for the
    // speed; nan and inf fall back to the defaults 1, 0.5 and 1.
    for (const auto& [stored, sound, music, speed] : cases) {
        SCOPED_TRACE(stored);
        for (const char* key : {"SoundVolume", "MusicVolume", "GameSpeed"})
            Settings::SetString(key, stored);
        Restart();
        EXPECT_FLOAT_EQ(GameManager::GetSoundVolume(), sound);
        EXPECT_FLOAT_EQ(GameManager::GetMusicVolume(), music);
        EXPECT_FLOAT_EQ(GameManager::GetSpeed(), speed);
    }
}

TEST_F(GameManagerTest, AFullResetFromChapterThreeKeepsOnlyWhoThePlayerIs) {
    const std::string id = GameManager::GetPlayerId();
    ChangeEverySetting();
    GameManager::SetLevelDataSource("player");
    GameManager::GetLevelSuite()->InsertLevelData(0, {.levelId = "mine"});
    // Level 8 lies in chapter 3, at three levels to a chapter, so that chapter is opened before
    // the level is played.
    Player().SetMaxUnlockedChapter("", 3);
    GameManager::SetLevelDataSource("");
    Play(8, "victory", 100);
    GameManager::DecLives(2);

    GameManager::ResetAllPlayerData();

    // The first pass looks at the state in memory, the second at what a restart reads back from
    // storage.
    for (int run = 0; run < 2; ++run, Restart()) {
        GameManager::SetLevelDataSource("");
        EXPECT_THAT(CurrentLevelIds(), ElementsAre("main1", "main2", "main3"));
        EXPECT_EQ(GameManager::GetLevelNumber(), 1u);
        EXPECT_EQ(DescribeSettings(), "ada|suspended||||true|true|1|0.5|1");
        EXPECT_TRUE(GameManager::GetLanguageManager().ActiveLanguageIsDefault());
        EXPECT_EQ(GameManager::GetPlayerId(), id);
        EXPECT_EQ(GameManager::GetLives(), 5u);
        EXPECT_EQ(Player().GetPlayerData().levelTryCount, 0u);
        GameManager::SetLevelDataSource("player");
        EXPECT_THAT(CurrentLevelIds(), IsEmpty());
    }
}

TEST_F(GameManagerTest, ListenersHearOfEachChangeAfterItIsMade) {
    const auto ears = Root().Add<Eavesdropper>("ears");
    ChangeEverySetting();
    GameManager::DecLives(1);
    // The lives listeners are told although the number stays at 4, hence the second "4 lives".
    GameManager::EnableInfiniTries();
    GameManager::EnableInfiniKeys();
    GameManager::IncPowerupCount("swap", 1);
    GameManager::IncArcadeTokenCount(1);
    GameManager::SetRewardClaimed("unfinished");
    GameManager::RemoveUpdateLivesListener({ears, &Eavesdropper::OnLives});
    GameManager::IncLives(1);
    ears->Destroy();
    GameManager::SetPlayerName("unheard");
    // The reference keeps the node readable after Destroy. Status, audio theme, sound switch and
    // speed have no listener here and leave no note.
    EXPECT_THAT(ears->heard, ElementsAre("name", "theme", "language", "music", "sound 0.25", "music 0.75", "4 lives",
                                         "4 lives", "keys", "swap", "tokens", "unfinished"));
}

TEST_F(GameManagerTest, WithoutLivesOnlyATryThatCostsNoneMayStart) {
    ExpectProblem("LoadCloudChapterFromWeb failed to find WebManager");
    UseEmptyScenes();
    const auto sceneReached = [&](const std::string& source) {
        GameManager::SetLevelDataSource(source);
        GameManager::BeginLevelTry(2, SceneChange::AtOnce);
        RunFrame();
        return Scene::Current().Name();
    };
    GameManager::DecLives(5);
    EXPECT_EQ(sceneReached(""), sceneNames::home);
    // The refused try has not moved the level number to the 2 that was asked for.
    EXPECT_EQ(GameManager::GetLevelNumber(), 1u);
    EXPECT_EQ(sceneReached("player"), sceneNames::level);
    EXPECT_EQ(sceneReached("cloud"), sceneNames::level);

    // Makes tries free for a while; the minute skipped below uses it up, and a zapbot1 try then
    // needs a life again.
    GameManager::IncUnlimitedLivesTimer(1);
    EXPECT_EQ(sceneReached(""), sceneNames::level);
    SkipTime(minute);
    EXPECT_EQ(sceneReached("zapbot1"), sceneNames::home);
    // Comes last, because from here on no try costs a life.
    GameManager::EnableInfiniTries();
    EXPECT_EQ(sceneReached(""), sceneNames::level);
}

TEST_F(GameManagerTest, LevelsAndTheEditorAreEnteredThroughOneLoadingScreen) {
    Templates::Register<NotingLoadingScreen>(ILoadingScreen::templateName);
    Play(1, "defeat");
    ASSERT_TRUE(GameManager::GetLastLevelTrySpec());

    GameManager::BeginLevelTry(3, SceneChange::WithLoadingScreen);
    GameManager::BeginEditLevel(2, true, SceneChange::WithLoadingScreen);

    // The editor is asked for with level number 0; the level it edits is found through
    // GetEditLevelData, main2 here, apart from the main3 that is to be played.
    EXPECT_THAT(Root().Find<NotingLoadingScreen>()->requests,
                ElementsAre("MatchLevelScene 3 2.5", "EditLevelScene 0 1.2"));
    // The spec of the lost level 1 must not linger after these calls.
    EXPECT_FALSE(GameManager::GetLastLevelTrySpec());
    EXPECT_EQ(GameManager::GetLevelData()->levelId, "main3");
    EXPECT_EQ(GameManager::GetEditLevelData()->levelId, "main2");
}

TEST_F(GameManagerTest, OnlyListedAndUnlockedChaptersHaveASuiteName) {
    ExpectProblem("invalid chapter 71");
    ExpectProblem("max unlocked chapter 2");
    EXPECT_EQ(GameManager::GetLevelChapterName("", 2), "");
    // Unlocks the chapters, so that from here on only the list can refuse: 70 is in it, 71 is not.
    GameManager::EnableInfiniKeys();
    EXPECT_EQ(GameManager::GetLevelChapterName("", 70), "LevelSuiteMC070");
    EXPECT_EQ(GameManager::GetLevelChapterName("", 71), "");
    EXPECT_EQ(GameManager::GetLevelChapterName("zapbot2", 14), "LevelSuiteZR014");
    EXPECT_EQ(GameManager::GetLevelChapterName("zapbot1", 5), "LevelSuiteZL001");
}

TEST_F(GameManagerTest, SourceColoursAndSkillLevelsFallBack) {
    EXPECT_EQ(GameManager::GetDataSourceColor("cloud", "creator12"), (Color{0.52f, 0.47f, 0.97f}));
    EXPECT_EQ(GameManager::GetDataSourceColor("", "locked"), Color::Gray(0.69f));
    // Unknown names fall back: this source to the colour of the empty one, and the skill level
    // below to the full 7 goals.
    EXPECT_EQ(GameManager::GetDataSourceColor("special1"), GameManager::GetDataSourceColor(""));
    EXPECT_EQ(GameManager::GetZapbotSkillLevelGoalCount(7, "easy"), 5u);
    EXPECT_EQ(GameManager::GetZapbotSkillLevelGoalCount(10, "medium"), 9u);
    EXPECT_EQ(GameManager::GetZapbotSkillLevelGoalCount(7, "unheard of"), 7u);
}

TEST_F(GameManagerTest, TheCatalogueLoadsOnDemandInOrderAndKeepsTheFirstOfTwoNamesakes) {
    ExpectProblem("duplicate powerup swap");
    // Written before the first use of the catalogue, which is when it is loaded. The whole second
    // entry is turned down, so its seq of 999 does not move swap from third place.
    WriteAsset("Powerups/again.json", R"({"internalName":"swap","guide":"second","seq":999})");
    EXPECT_EQ(GameManager::GetPowerupDataManager().GetPowerupGuide("swap"), "click two items to swap them");
    EXPECT_FALSE(GameManager::GetPowerupDataManager().IsValidPowerupName("extralife"));

    std::vector<std::string> inGame;
    for (const PowerupData& powerup : GameManager::GetPlayerPowerupList(true))
        inGame.push_back(powerup.internalName);
    EXPECT_THAT(inGame, ElementsAre("itemzap", "shuffle", "swap", "hzap", "vzap", "azap", "hvzap", "dzap", "szap"));
    EXPECT_EQ(GameManager::GetPlayerPowerupList(false).back().internalName, "bonusmoves5");

    const PowerupDataXml twin = PowerupDataXml::DataToXml(GameManager::GetPlayerPowerupList(false).back());
    // The entry has gone to its XML twin and back; comparing both as JSON covers all the fields
    // written there at once.
    EXPECT_EQ(ToJson(twin.XmlToData()), ToJson(GameManager::GetPlayerPowerupList(false).back()));
    EXPECT_THAT(ToXml("PowerupDataXml", twin), HasSubstr("\n  <internalName>bonusmoves5</internalName>\n"));
}

TEST_F(GameManagerTest, TheDriverSetsValuesAndShowsTheRecord) {
    Driver driver;
    for (const char* line : {"set lives 0", "set speed 1.5", "set skill easy", "set language ru", "set unlockall 1"})
        driver.Run(line);
    // With no lives left, the wait for the next one shows its full 15 minutes.
    EXPECT_EQ(GameManager::GetRegenLivesRemTime(), "15:00");
    EXPECT_EQ(DescribeSettings(), "||||ru|true|true|1|0.5|1.5");
    EXPECT_TRUE(GameManager::IsInfiniKeysEnabled());
    driver.Run("set unlockall 0");
    EXPECT_FALSE(GameManager::IsInfiniKeysEnabled());
    EXPECT_THAT(driver.Answer("save"), StartsWith(R"({"ok":true,"record":{"lives":0,)"));
    // A negative number of lives is answered with ok false.
    EXPECT_THAT(driver.Answer("set lives -1"), StartsWith(R"({"ok":false)"));
}

} // namespace
} // namespace flonk
