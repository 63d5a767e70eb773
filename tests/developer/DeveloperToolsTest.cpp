/*
 * Drives the developer's tools with taps and commands and reads back the texts, values and files
 * that result. StartAsDeveloper restarts the game with the developer option on, so a test writes
 * its level files and powerup counts before it. After that a test opens a level or stays at home,
 * taps the dev button and walks through the panels, while the last test works on
 * LevelDevDataManager directly. In a tap's target a leading # gives the name of a widget, and
 * other targets are the words it shows.
 */
#include <filesystem>

#include "board/Board.h"
#include "developer/LevelDevDataManager.h"
#include "developer/level/LevelDebugUI.h"
#include "driver/BoardCommands.h"
#include "driver/Driver.h"
#include "engine/data/Json.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "foundation/SavedFile.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/levels/LevelExtraData.h"
#include "hub/levels/LevelSuite.h"
#include "sim/bots/TestBotDirector.h"
#include "support/LevelPicture.h"
#include "support/ServerTest.h"

namespace flonk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DeveloperToolsTest : public ServerTest {
protected:
    void StartAsDeveloper() {
        options.developer = true;
        // The option has to be set before the restart to count for the new run.
        Restart();
        PinLogOutput(false);
        Stage::Load(sceneNames::home);
        RunFor(2);
    }

    void Tap(const std::string& target) {
        driver.Tap(target);
        RunFor(0.5);
    }

    std::string TextOf(const std::string& name) { return Root().Find(name).As<Label>()->Text(); }

    Driver driver;
};

TEST_F(DeveloperToolsTest, APlayerSeesNoneOfThem) {
    driver.Run("level main 1 1");
    EXPECT_FALSE(Root().Find("developerButton"));
}

TEST_F(DeveloperToolsTest, ABotsRunAndARatingReachTheServerAndAreListed) {
    StartAsDeveloper();
    driver.Run("level main 1 1");
    RunFor(1);
    Tap("dev");
    Tap("#runTestBotMasterPlanToggle");
    Tap("#testBotDropdown");
    Tap("bestmove");
    ASSERT_TRUE(RunUntil([&] { return log.Contains("TestBotDirector.LogBotLevelTry"); }, 200));
    RunFor(5);

    Tap("rating and stats");
    EXPECT_EQ(TextOf("panelTitleText"), "level rating") << "each page has its heading";
    EXPECT_EQ(TextOf("overallRatingText"), "(none)");
    Tap("#commentText");
    driver.Type("nice");
    Tap("save");
    // The first two words are the ratings as they stand untouched, the third is the typed comment.
    // The check stops at the bracket, though the text goes on.
    EXPECT_THAT(TextOf("ratingText"), StartsWith("anonymous: medium, meh, nice ("));
    EXPECT_EQ(TextOf("overallRatingText"), "medium, meh (1 rating)");
    Tap("#panelIncButton");
    EXPECT_EQ(TextOf("panelTitleText"), "testbot stats");
    EXPECT_THAT(TextOf("statListText"), StartsWith("bestmove: tries 1, wins 1\navg score "));

    driver.Run("level main 1 2");
    RunFor(1.5);
    // The choice is held as an index into the list, where 0 is no bot and 1 is firstmove.
    EXPECT_EQ(Root().Find("testBotDropdown").As<Dropdown>()->Value(), 4) << "the plan outlives the scene";
}

TEST_F(DeveloperToolsTest, ABotChosenUnderTheKeyCardEndsAtOnceAndTheChoiceStaysAsItWasMade) {
    LevelData level = LevelFromPicture({"r- r| _ _"});
    level.levelGoalSpecs = {{"red", 1}};
    const ChapterKeyLevelExtraConfigSpec key{"bonusgoal2", R"({"targetCount":1})", "minigame2"};
    WriteAsset("Levels/LevelSuiteMC002.json",
               ToJson(LevelSuiteSO{.levels = {level}, .levelExtras = {{level.levelId, "chapterkey", ToJson(key)}}}));
    StartAsDeveloper();
    driver.Run("level main 2 1");
    RunFor(1);
    ASSERT_TRUE(Root().Find("chapterKeyDetailCanvas")->IsActive());
    Tap("dev");
    Tap("#testBotDropdown");
    Tap("firstmove");
    const Ref<Board> board = BoardDriver::FindBoard();
    // The bot has already ended, while the dropdown, checked below, still shows the choice.
    EXPECT_FALSE(TestBotDirector::Of(*board)->IsRunning());
    Tap("got it");
    RunFor(10);
    EXPECT_FALSE(board->AnyMovesUsed()) << "closing the card does not start the bot again";
    const auto dropdown = [&] { return Root().Find("testBotDropdown").As<Dropdown>()->Value(); };
    EXPECT_EQ(dropdown(), 1);

    // The same choice on a level without a key card does play, which shows that it was the card
    // that stopped the bot above.
    driver.Run("level main 1 1");
    RunFor(1);
    Tap("dev");
    Tap("#testBotDropdown");
    Tap("firstmove");
    ASSERT_TRUE(RunUntil([&] { return BoardDriver::FindBoard()->AnyMovesUsed(); }, 10));
    const Ref<TestBotDirector> director = TestBotDirector::Of(*BoardDriver::FindBoard());
    // Goes to the director directly, past the dropdown, so the bot stops and the choice remains.
    // ClearTestBot below resets both.
    director->SetBotIndex(TestBotDirector::noBot);
    RunFor(1);
    EXPECT_EQ(dropdown(), 1) << "the bot has stopped, the choice stays";
    Root().Find<LevelDebugUI>()->ClearTestBot();
    EXPECT_EQ(dropdown(), 0);
    Tap("#testBotDropdown");
    Tap("firstmove");
    EXPECT_TRUE(director->IsRunning());
    Root().Find<LevelDebugUI>()->ClearTestBot();
    EXPECT_FALSE(director->IsRunning());
}

// At every shape of window the board makes room for the debug panel while it is shown, and takes it back after.
TEST_F(DeveloperToolsTest, TheDebugPanelCoversNoneOfTheBoard) {
    StartAsDeveloper();
    for (const float width : {1163.0f, 1550.0f, 2035.0f}) {
        Screen::SetSize({width, Screen::canvasHeight});
        driver.Run("level main 1 1");
        RunFor(1);
        const Ref<Board> board = BoardDriver::FindBoard();
        const float fittedZoom = Camera::Main().orthoSize;
        const auto boardTop = [&] {
            // Cell positions are centres, so the board's top edge lies half a cell below the
            // centre of the first row above it: with 7 rows that is the centre of row 7 less 0.5.
            // It is worked out anew on each call, as the camera changes with the panel.
            const Vec2 topEdge = board->GetWorldXYFromCR(0, board->GetBoardRows()) - Vec2{0, 0.5f};
            return Camera::Main().WorldToCanvas(topEdge).y;
        };
        Tap("dev");
        EXPECT_LT(boardTop(), Root().Find("levelDebugPanel").As<Widget>()->CanvasBounds().min.y) << width;
        Tap("dev");
        // Compared exactly, so a zoom that comes back only nearly right fails.
        EXPECT_EQ(Camera::Main().orthoSize, fittedZoom) << width;
    }
}

TEST_F(DeveloperToolsTest, TheTestScreensShowTheDataAndStartALevel) {
    GameManager::IncPowerupCount("hzap", 3);
    StartAsDeveloper();
    driver.Run("set unlockall 1");
    Tap("dev");
    Tap("save record");
    Tap("hzap: 3");
    EXPECT_EQ(Root().Find("statDetailCanvas")->Find<Label>()->Text(), "stat 1");
    Tap("#cancelButton");
    Tap("bounties");
    Tap("tips");
    Tap("sounds");
    // Listening starts once the panel is open, so that the taps leading here do not count.
    const SoundCapture sounds;
    Tap("buzzer");
    EXPECT_EQ(sounds.Count("buzzer"), 1);

    Tap("levels");
    Tap("#levelButton692");
    EXPECT_THAT(TextOf("descText"), HasSubstr(" moves • prefill yes • goals: "));
    Tap("export");
    EXPECT_FALSE(std::filesystem::is_empty(Folders::Exports()));
    Tap("play");
    EXPECT_EQ(Scene::Current().Name(), sceneNames::level);
}

// The browser opens at the last chapter, and a level whose file lists no goals has no goals part.
TEST_F(DeveloperToolsTest, TheLevelBrowserTellsALevelWithoutGoalsFromOneWithAnEmptyList) {
    // Raw text, because the case turns on a key that is absent: "a" has no levelGoalSpecs at all,
    // "b" has an empty list. Numbering starts at 5, so the three buttons are levelButton5 to
    // levelButton7.
    WriteAsset("Levels/LevelSuiteMC070.json",
               R"({"title":"the last","firstLevelNumber":5,"levels":[)"
               R"({"levelId":"a","boardCols":6,"boardRows":7,"initMoveCount":9,"title":"listless"},)"
               R"({"levelId":"b","levelGoalSpecs":[]},)"
               R"({"levelId":"c","levelGoalSpecs":[{"flavor":"score","count":1000}]}]})");
    StartAsDeveloper();
    driver.Run("set unlockall 1");
    Tap("dev");
    Tap("levels");
    // Fields that the file leaves out read as zero or "no title". The missing goal list drops the
    // goals part, while the empty one gives "goals: none".
    const std::pair<std::string, std::string> summaries[] = {
        {"levelButton5", "listless • 6x7 • 9 moves • prefill no • id a"},
        {"levelButton6", "no title • 0x0 • 0 moves • prefill no • goals: none • id b"},
        {"levelButton7", "no title • 0x0 • 0 moves • prefill no • goals: score 1,000 points • id c"},
    };
    for (const auto& [button, summary] : summaries)
        EXPECT_EQ(Root().Find(button)->Find("nameText").As<Label>()->Text(), summary);
    Tap("#levelButton5");
    EXPECT_EQ(TextOf("descText"), "6x7 • 9 moves • prefill no • info: none • id a");
    EXPECT_EQ(Root().Find("levelDetailCanvas")->Find("numberText").As<Label>()->Text(), "level 5  •  the last");
}

// The editor's card sums up the level as the editor writes it, with its rows, and the suite's levels as they stand.
TEST_F(DeveloperToolsTest, TheEditorsSummariesLeaveOutTheGoalsOfALevelWithoutAGoalList) {
    StartAsDeveloper();
    LevelData listless{.levelId = "a", .boardCols = 6, .boardRows = 6, .initMoveCount = 9, .title = "listless"};
    LevelData empty = listless;
    empty.levelId = "b";
    empty.title = "empty";
    // Makes a goal list with nothing in it, which is not the same as having no list, as the
    // listless level does.
    empty.levelGoalSpecs.emplace();
    BoardDriver::StorePlayerLevel(empty);
    BoardDriver::EditPlayerLevel(BoardDriver::StorePlayerLevel(listless));
    Tap("dev");
    EXPECT_EQ(TextOf("panelTitleText"), "level summary") << "each page has its heading";
    // The editor has given the listless level its default goal, so its own summary names 50,000
    // points while the stored level's row below has no goals part.
    EXPECT_EQ(TextOf("levelSummaryText"),
              "listless; 6x6; 9 moves; prefill no; goals: score 50,000 points; info: none; id a");
    Tap("#panelIncButton");
    EXPECT_EQ(TextOf("panelTitleText"), "level suite summary");
    std::vector<std::string> rows;
    for (const Ref<Label>& row : Root().Find("editLevelDevSuitePanel")->FindAll<Label>())
        if (row->Name() == "summaryText")
            rows.push_back(row->Text());
    EXPECT_THAT(rows, testing::ElementsAre("empty; 6x6; 9 moves; prefill no; goals: none; info: none; id b",
                                           "listless; 6x6; 9 moves; prefill no; info: none; id a"));
}

TEST_F(DeveloperToolsTest, TheLocalFileSumsReportsKeepsTheNewerRatingAndSurvivesDamage) {
    LevelDevDataManager before;
    before.LogBotLevelTry({"bestmove", "", "a", "victory", 100, 7, 3});
    before.LogBotLevelTry({"bestmove", "", "a", "defeat", 50, 10, 0});
    before.LogBotLevelTry({"bestmove", "", "b", "victory", 1, 1, 1});
    before.LogLevelRating({"ann", "main", "a", 1, 1, "old", "t1"});

    LevelDevDataManager after;
    // The earlier rating names its suite "main" and this one leaves it empty, yet both count as
    // the same level rated by the same player, so the newer replaces the older.
    after.LogLevelRating({"ann", "", "a", 2, 2, "new", "t2"});
    EXPECT_EQ(after.GetLevelDevData().levelRatingSpecs.size(), 1u);
    EXPECT_EQ(after.GetLevelRatingNotes("", "a"), "ann: new (t2)\n\n");
    // Tries and score add up over both reports, 100 + 50 = 150. The last two numbers are the
    // victory's 7 and 3: the defeat's 10 is left out, and level b stays separate.
    EXPECT_EQ(ToJson(after.GetBotLevelTryStats("", "a")),
              ToJson(std::vector<WebBotLevelTrySpec>{{"bestmove", 2, 150, 1, 7, 3}}));

    // Flushed first, so that a write still waiting cannot replace the damaged file afterwards.
    SavedFile::Flush();
    Files::Write(Folders::InData("devdata"), "rubbish");
    EXPECT_THAT(LevelDevDataManager().GetBotLevelTryStats("", "a"), testing::IsEmpty());
}

} // namespace
} // namespace flonk
