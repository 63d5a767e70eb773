/*
 * Runs the level scene on a small, known board and checks its readouts, powerups, pause screen,
 * endings, emitter bubble and messages. Most tests adjust the level, start the scene, make one
 * prepared move or feed the readout values directly, and then read the visible texts, buttons and
 * pictures back. The level has to be changed before the scene starts, since starting writes it out
 * as an asset and restarts the game on it. The board and readout references are taken afresh at
 * each start. Some tests do without that scene and build a readout, a button or a message by hand.
 */
#include <set>

#include "board/Board.h"
#include "board/BoardSceneRefs.h"
#include "board/Emitter.h"
#include "driver/BoardCommands.h"
#include "driver/Driver.h"
#include "driver/FixedLevelHost.h"
#include "engine/data/Json.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/LevelTrySpec.h"
#include "hub/player/PowerupDataManager.h"
#include "kit/GlossButton.h"
#include "screens/common/PowerupButton.h"
#include "screens/common/ValidationMessageUI.h"
#include "screens/level/EmitterInfoUI.h"
#include "screens/level/ReadoutUI.h"
#include "screens/level/bonus/BonusGoalMultiMatchUI.h"
#include "screens/level/bonus/BonusGoalMultiZapUI.h"
#include "screens/level/bonus/BonusGoalUI.h"
#include "screens/level/endings/EndingTitles.h"
#include "screens/level/endings/RescueWheel.h"
#include "screens/level/readouts/MovesBar.h"
#include "support/GameTest.h"
#include "support/LevelPicture.h"
#include "support/OnScreen.h"
#include "support/ShippedLevels.h"

namespace flonk {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// The whole level scene, on a main chapter of one level.
class LevelScreensTest : public GameTest {
protected:
    // Writes the level as the sole one of main chapter 1 and restarts before opening it, so the
    // game reads the new file. Changes made to the level afterwards have no effect until the next
    // call, which also replaces the board and the readout.
    void Start() {
        WriteAsset("Levels/LevelSuiteMC001.json", ToJson(LevelSuiteSO{.levels = {level}}));
        Restart();
        driver.Run("level main 1 1");
        board = BoardDriver::FindBoard();
        readout = board->GetReadoutUI();
        BoardDriver::Settle();
    }

    // Lines up the three red items.
    void MakeTheMove() {
        // Positions are column then row, with row 0 at the bottom. The red item at {1, 1} changes
        // places with the green one at {1, 0}, so the bottom row turns from r g r into r r r.
        BoardDriver::Drag({1, 1}, {1, 0});
        BoardDriver::Settle();
    }

    // With a single move allowed, the prepared move is also the last, so the level's goals must
    // ask for more than three red items. A failed assertion in here ends this helper but not the
    // test that called it.
    void Lose() {
        level.initMoveCount = 1;
        Start();
        MakeTheMove();
        ASSERT_EQ(BoardDriver::Result(), "defeat");
        RunFor(2);
    }

    // Leaves out labels that something else covers, so a text counts only where the player could
    // read it.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ScreenReport::Element& label : driver.ReadScreen().labels)
            if (!label.covered)
                texts.push_back(label.text);
        return texts;
    }

    // The names of the pictures that a screen shows.
    static std::vector<std::string> Pictures(const char* screen) {
        std::vector<std::string> names;
        // An image without a sprite is passed over, so plain coloured shapes do not count as
        // pictures.
        for (const Ref<Image>& image : OnScreen::Find(screen)->FindAll<Image>())
            if (image->IsShown() && image->GetSprite())
                names.push_back(image->Name());
        return names;
    }

    // Presses a button through the window, and keeps the pointer down.
    void Hold(const std::string& name) {
        const auto& buttons = driver.ReadScreen().buttons;
        const auto found = std::ranges::find(buttons, name, &ScreenReport::Element::name);
        // Stops here if there is no such button, as the lines below would otherwise read past the
        // end of the list.
        ASSERT_NE(found, buttons.end()) << name;
        // The rectangle is a corner followed by a size, so one of {100, 50, 40, 20} is pressed at
        // its middle, {120, 60}.
        Input::PointerDown({found->rect[0] + found->rect[2] / 2.0f, found->rect[1] + found->rect[3] / 2.0f});
        RunFrame();
    }

    // Looks within one screen because names recur: the pause screen and the defeat card each have
    // a retryButton.
    template <class T = Label>
    Ref<T> Named(const char* screen, const char* name) {
        return Root().Find(screen)->Find(name).As<T>();
    }

    Driver driver;
    // The first line is the top row, row 4, and the last is row 0. The lower left holds the one
    // move that the tests rely on.
    LevelData level = LevelFromPicture({"b g b _ _", //
                                        "g b g _ _", //
                                        "_ _ _ _ _", //
                                        "_ r _ _ _", //
                                        "r g r _ _"});
    Ref<Board> board;
    Ref<ReadoutUI> readout;
};

TEST_F(LevelScreensTest, TheFullestLevelFitsEveryScreenShape) {
    level = LevelFromPicture(BoardPicture(12, "_ _ _ _ _ _ _ _ _ _ _ _"));
    // Large numbers and five goals make the column as tall and wide as it gets here; 144 zapspots
    // is one for each cell of the 12 by 12 board.
    level.levelGoalSpecs = {{"score", 1234567}, {"red", 300}, {"zapspots", 144}, {"hvzap", 12}, {"staritem", 9}};
    level.info = "a long hint, which goes on for some lines, and then for a few more, so that the column overflows";
    Start();
    readout->InitBonusGoal("bonusgoal1", R"({"itemColorCount":6,"targetCount":20})");
    for (const Vec2& window : {Vec2{1550, 872}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Screen::SetSize(window);
        RunFrame();
        EXPECT_THAT(driver.ReadScreen().clipped, IsEmpty());

        const BoardSceneRefs& refs = board->GetSceneRefs();
        // Gives the canvas position of a point counted in columns from column 0, one world unit to
        // a column. The outer columns are 0 and 11, so -0.6 and 11.6 leave the same margin on both
        // sides.
        const auto edge = [&](float col) {
            return Camera::Main().WorldToCanvas({board->GetWorldXFromC(0) + col, 0}).x;
        };
        EXPECT_LT(refs.goalPanel->CanvasBounds().max.x, edge(-0.6f));
        EXPECT_GT(refs.rightUIPanel->CanvasBounds().min.x, edge(11.6f));
        EXPECT_GT(refs.goalPanel->CanvasBounds().min.y, Screen::CanvasRect().min.y);
    }
}

TEST_F(LevelScreensTest, ReadoutsSwitchToWhatIsLeftAndBackWithoutLosingTheScore) {
    level.levelGoalSpecs = {{"score", 10000}, {"red", 10}};
    Start();
    MakeTheMove();
    // Tapping a readout switches its form: 3 of 10 becomes the 7 that are left.
    driver.Tap("3 of 10");
    EXPECT_THAT(Texts(), Contains("7 to go"));

    readout->UpdateScore(12000);
    // The score is past its goal of 10,000, so what is left stops at 0 instead of going negative,
    // and the second tap must bring back the full 12,000 and not the goal.
    driver.Tap("12,000");
    driver.Tap("0 to go");
    EXPECT_THAT(Texts(), Contains("12,000"));

    // A second goal of a name already listed, and a value for a goal that the level lacks, must
    // both be passed over without a new line on the screen.
    readout->AddGoal("red", "again", 5);
    readout->UpdateGoalValue("blue", 1);
    EXPECT_THAT(Texts(), Not(Contains("again")));
}

// A goal shows its name, its count, its bar and, once reached, its tick: no picture of what it asks for.
TEST_F(LevelScreensTest, AGoalShowsItsNameCountBarAndTickAlone) {
    level.levelGoalSpecs = {{"red", 10}};
    Start();
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"red items", "0 of 10"}));
    EXPECT_THAT(Pictures("redGoalPanel"), IsEmpty());
    readout->UpdateGoalValue("red", 10);
    EXPECT_THAT(Pictures("redGoalPanel"), ElementsAre("checkImage"));
}

TEST_F(LevelScreensTest, TheMovesBarWarnsAndForgetsItsWarningWithTheNextLevel) {
    Start();
    const auto bar = Named<MovesBar>("readoutCanvas", "movesBar");
    // The counts sit on both sides of each change of colour: 10 is still calm, 9 to 4 warn, and 3
    // is the last stage.
    const std::pair<unsigned, Color> cases[] = {
        {10, palette::sky}, {9, palette::gold}, {4, palette::gold}, {3, palette::coral}};
    for (const auto& [moves, color] : cases) {
        readout->UpdateMoves(moves);
        EXPECT_EQ(bar->GetColor(), color) << moves;
    }
    // Starting at 3 and rising to 12 makes 12 the new full measure, so 6 gives 6 / 12 = 0.5.
    // Measured from the first 3 it would be twice the track.
    readout->InitMoves(3);
    readout->UpdateMoves(12);
    EXPECT_EQ(bar->GetColor(), palette::sky);
    EXPECT_EQ(bar->Fraction(), 1) << "bonus moves fill the bar, but never past its track";
    readout->UpdateMoves(6);
    EXPECT_EQ(bar->Fraction(), 0.5f) << "and it measures from the most moves held since";
}

TEST_F(LevelScreensTest, TheTitleLineCyclesUntilItIsTappedAndReadsTagsOnlyInTheTitle) {
    Start();
    readout->UpdateLevelTitle(7, "title <color=red>by fred</color>", "goals", "<color=red>source", true);
    const auto line = Named("readoutCanvas", "levelNameText");
    // The line starts at the goals and moves on by itself after about seven seconds, so just past
    // that it shows the title.
    RunFor(7.1);
    EXPECT_EQ(line->Text(), "title <color=red>by fred</color>");
    EXPECT_TRUE(line->Style().richText);
    // This tap moves the line on from the title to the source and ends the cycling, which is why
    // the source is still there eight seconds later.
    driver.Tap("level 7");
    RunFor(8);
    EXPECT_EQ(line->Text(), "<color=red>source");
    EXPECT_FALSE(line->Style().richText);

    // The order is goals, title, source and round again, so two taps lead from the source by way
    // of the goals to the title, where tags are read.
    driver.Tap("level 7");
    driver.Tap("level 7");
    ASSERT_TRUE(line->Style().richText);
    // Set up anew, the line starts over at the goals, which are never read for tags.
    readout->UpdateLevelTitle(8, "title", "<color=red>goals", "source", false);
    EXPECT_EQ(line->Text(), "<color=red>goals");
    EXPECT_FALSE(line->Style().richText);
}

// The editor takes titles of up to 35 letters, and a player may type them as one word.
TEST_F(LevelScreensTest, ATitleOfOneLongWordIsBrokenAtTheReadableSize) {
    Start();
    readout->UpdateLevelTitle(7, std::string(35, 'W'), "goals", "source", false);
    RunFor(7.1);
    const TextLayout& lines = Named<Label>("readoutCanvas", "levelNameText")->Lines();
    // All 35 letters must have been laid out, so the title was neither cut short nor given an
    // ellipsis.
    EXPECT_EQ(lines.glyphs.size(), 35u);
    EXPECT_GT(lines.lineCount, 1);
    const ScreenReport screen = driver.ReadScreen();
    EXPECT_THAT(screen.small, IsEmpty());
    EXPECT_THAT(screen.clipped, IsEmpty());
}

TEST_F(LevelScreensTest, VersusValuesCanFallAndOnlyThePlayerChimes) {
    Start();
    // The level's own goals are cleared before the versus readouts are set up, and the versus goal
    // is added to those.
    readout->ClearGoals();
    readout->InitVersusReadouts();
    readout->AddVersusGoal("zapspots", "spots", 10);
    const auto tick = Root().Find("goalCompletePlayerImage");
    SoundCapture sounds;
    // The opponent passes the target of 10 without a sound; the chime belongs to the player's own
    // side.
    readout->UpdateVersusOpponentGoalValue("zapspots", 12);
    EXPECT_THAT(sounds.Take(), IsEmpty());
    readout->UpdateVersusPlayerGoalValue("zapspots", 10);
    EXPECT_THAT(sounds.Take(), ElementsAre(HasSubstr("goal1")));
    EXPECT_TRUE(tick->IsShown());

    // A versus value can go down again, and the tick has to go with it, although the goal was
    // reached a moment ago.
    readout->UpdateVersusPlayerGoalValue("zapspots", 9);
    EXPECT_FALSE(tick->IsShown());
    driver.Tap("9 of 10");
    driver.Tap("1 to go");
    // The opponent's value is shown as it stands, 12, and is not cut down to the target.
    EXPECT_THAT(Texts(), Contains("12"));

    // The zapbot's turn is told by its picture's colour and its dots.
    readout->UpdateVersusTurnIndicator(true);
    RunFor(0.5);
    const Ref<Node> zapbot = Root().Find("versusZapbotImage");
    EXPECT_TRUE(zapbot->IsShown());
    EXPECT_FALSE(zapbot->Find("chuffAnimator"));
}

TEST_F(LevelScreensTest, TheMultiMatchGoalCountsEachOfItsColoursUpToTheTarget) {
    Start();
    readout->InitBonusGoal("bonusgoal1", R"({"itemColorCount":6,"targetCount":2})");
    const auto goal = readout->GetBonusGoalPanel()->GetBonusGoalMultiMatchUI();
    MakeTheMove();
    // The move zaps three red items, but a colour counts no further than its target of 2. The goal
    // stays open because the other five colours still lack theirs.
    EXPECT_EQ(goal->GetItemColorGoalValue("red"), 2u);
    EXPECT_FALSE(readout->IsBonusGoalReached());

    // Setting the goal up again replaces the six colours with three instead of adding to them. The
    // pointer taken earlier stays in use, as the same panel object is set up anew.
    readout->InitBonusGoal("bonusgoal1", R"({"itemColorCount":3,"targetCount":2})");
    EXPECT_EQ(goal->GetItemColorList().size(), 3u);
    // A goal whose description cannot be read counts as reached, whereas a goal of an unknown name
    // does not.
    readout->InitBonusGoal("bonusgoal1", "unreadable");
    EXPECT_TRUE(readout->IsBonusGoalReached());
    readout->InitBonusGoal("another", "");
    EXPECT_FALSE(readout->IsBonusGoalReached());
}

TEST_F(LevelScreensTest, TheMultiZapGoalCountsOnlyZapItems) {
    // The two items marked with a bar, at {4, 0} and {0, 2}, are the zap items. Each is set off by
    // itself, so the count can be checked after the first and the goal after the second.
    level = LevelFromPicture({"_ _ _ _ _", "_ _ _ _ _", "b| _ _ _ _", "_ r _ _ _", "r g r _ b|"});
    Start();
    readout->InitBonusGoal("bonusgoal2", R"({"targetCount":2})");
    BoardDriver::Zap({4, 0});
    BoardDriver::Settle();
    EXPECT_EQ(readout->GetBonusGoalPanel()->GetBonusGoalMultiZapUI()->GetGoalValue(), 1u);
    EXPECT_FALSE(readout->IsBonusGoalReached());
    BoardDriver::Zap({0, 2});
    BoardDriver::Settle();
    EXPECT_TRUE(readout->IsBonusGoalReached());
}

TEST_F(LevelScreensTest, APowerupIsExplainedCancelledAndUsed) {
    Start();
    // Adds one before the count is read, so there is a powerup to use whatever the player started
    // with.
    GameManager::IncPowerupCount("itemzap", 1);
    const unsigned count = GameManager::GetPowerupCount("itemzap");
    // The button's position is in canvas units while the pointer works in window pixels, hence the
    // conversion. Holding for 0.6 seconds asks for the description, and letting go after that must
    // not start the powerup.
    driver.Press(Screen::CanvasToPixels().Apply(Root().Find("itemzapButton")->WorldPosition()));
    RunFor(0.6);
    driver.Release();
    EXPECT_THAT(Texts(), Contains(HasSubstr("item zap powerup:\n")));
    EXPECT_FALSE(board->IsPowerupActive());

    driver.Tap("#itemzapButton");
    // While one powerup waits for its target the others are locked, and cancelling gives up the
    // choice without using the powerup.
    EXPECT_FALSE(Named<Button>("readoutCanvas", "swapButton")->IsInteractable());
    driver.Tap("cancel");
    EXPECT_EQ(GameManager::GetPowerupCount("itemzap"), count);

    driver.Tap("#itemzapButton");
    BoardDriver::Tap({4, 4});
    // Long enough for the powerup to finish and for the line below the board to return to its
    // usual hint.
    RunFor(7);
    EXPECT_EQ(GameManager::GetPowerupCount("itemzap"), count - 1);
    EXPECT_THAT(Texts(), Contains("press and hold a powerup\nto see its description here"));
}

// A powerup's count is told by its badge and the button's face; its picture stands whole at any count.
TEST_F(LevelScreensTest, APowerupButtonTellsItsCountByItsBadgeAndFace) {
    const PowerupData& powerup = GameManager::GetPlayerPowerupList(true).front();
    std::vector<Color> faces;
    for (const unsigned count : {0u, 2u}) {
        SCOPED_TRACE(count);
        const auto button = Root().Add<PowerupButton>("powerupButton");
        button->Init(powerup, count);
        EXPECT_EQ(button->Find("countImage")->IsActive(), count > 0);
        EXPECT_EQ(button->Find("powerupImage")->Opacity(), 1);
        faces.push_back(button->GetColor());
        // Removed before the next round, so that two buttons of one name never stand side by side.
        button->Destroy();
    }
    EXPECT_NE(faces[0], faces[1]);
}

TEST_F(LevelScreensTest, PauseTellsWhatLeavingCosts) {
    Start();
    // Opens the pause screen, checks it and resumes, so each call starts and ends with the game
    // running. The wait passes although the game's own time is stopped, which lets the screen come
    // in. A restart that cannot be afforded is told twice: the button is locked and its icon fades
    // to 0.2.
    const auto expectCosts = [&](const char* restart, const char* abandon, bool canRestart) {
        driver.Tap("pause");
        RunFor(0.3);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Named("pauseCanvas", "retryTriesRemainingText")->Text(), restart);
        EXPECT_EQ(Named("pauseCanvas", "abandonTriesRemainingText")->Text(), abandon);
        EXPECT_EQ(Named<Button>("pauseCanvas", "retryButton")->IsInteractable(), canRestart);
        EXPECT_EQ(Named<GlossButton>("pauseCanvas", "retryButton")->IconImage()->GetColor().a, canRestart ? 1 : 0.2f);
        driver.Tap("resume");
    };
    // Before the first move leaving costs nothing, so both lines are empty; the move made further
    // down is what puts a price on it.
    expectCosts("", "", true);
    driver.Tap("pause");
    RunFor(0.3);
    EXPECT_THAT(OnScreen::LooseTexts("pauseCanvas"), ElementsAre("paused", OnScreen::TextOf("nowPlayingValueText")))
        << "beside its controls the screen says only that the game is paused, what plays and what leaving costs";
    EXPECT_THAT(OnScreen::LoosePictures("pauseCanvas"), IsEmpty());
    std::vector<std::string> controls;
    for (const ScreenReport::Element& button : driver.ReadScreen().buttons)
        if (!button.covered)
            controls.push_back(button.name);
    EXPECT_THAT(controls,
                UnorderedElementsAre("soundToggle", "soundSlider", "musicToggle", "musicSlider", "nextSongButton",
                                     "retryButton", "abandonButton", "helpButton", "resumeButton"))
        << "the sound, the song, help and the three ways on";
    driver.Tap("resume");
    MakeTheMove();
    driver.Run("set lives 3");
    expectCosts("costs 1 try  •  3 tries available", "1 try used", true);
    driver.Run("set lives 0");
    expectCosts("no more tries available", "1 try used", false);
    // Lives are still at 0 here, so this shows that the timer outweighs them.
    GameManager::IncUnlimitedLivesTimer(5);
    expectCosts("unlimited retries", "", true);
}

TEST_F(LevelScreensTest, UnlimitedTriesAllowARestartWithoutLives) {
    Start();
    MakeTheMove();
    driver.Run("set lives 0");
    GameManager::EnableInfiniTries();
    driver.Tap("pause");
    driver.Tap("restart");
    RunFor(0.5);
    // The reference turns empty once the old board is destroyed, which proves that the restart
    // built a new one; that one has to be looked up.
    EXPECT_FALSE(board);
    EXPECT_EQ(BoardDriver::FindBoard()->GetUsedMoveCount(), 0u);
}

// The restart button gives under the finger by its parts alone, which shrink until the finger leaves it.
TEST_F(LevelScreensTest, TheRestartButtonSqueezesWhatItHoldsWhileItIsHeld) {
    Start();
    driver.Tap("pause");
    RunFor(0.3);
    const Ref<Widget> button = Named<Widget>("pauseCanvas", "retryButton");
    // Reads the parts anew at each call and takes only the button's direct children that are
    // shown.
    const auto scales = [&] {
        std::vector<float> found;
        for (const Ref<Node>& child : button->ChildList())
            if (const Ref<Widget> part = child.As<Widget>(); part && part->IsShown())
                found.push_back(part->Scale().x);
        return found;
    };
    // Needed because a check on each element passes for an empty list, which would hide a button
    // without parts.
    ASSERT_THAT(scales(), Not(IsEmpty()));
    Hold("retryButton");
    EXPECT_THAT(scales(), Each(0.95f));
    Input::PointerMove({2, 2});
    RunFrame();
    EXPECT_THAT(scales(), Each(1.0f));
    Input::PointerUp();
    RunFrame();
    EXPECT_TRUE(board) << "released away from it, the button does nothing";
}

TEST_F(LevelScreensTest, VictoryListsItsKudosInTurnAndTheTopScoreOnlyOnALaterWin) {
    // The move zaps exactly the three red items asked for, so the first move wins. It uses 1 of 20
    // moves, which gives the 19 left over.
    level.levelGoalSpecs = {{"red", 3}};
    Start();
    MakeTheMove();
    EXPECT_THAT(Texts(), Contains("zap 3 red items"));
    EXPECT_THAT(Texts(), Not(Contains("19 leftover moves collected")));
    // The kudos come one after another: the first is there at once, and the second needs this
    // wait.
    RunFor(0.6);
    EXPECT_THAT(Texts(), Contains("19 leftover moves collected"));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("your top score:"))));
    EXPECT_THAT(Pictures("victoryCanvas"), Each(AnyOf("kudoImage", "iconImage")))
        << "the card has no picture beside its kudos and its button";

    // Starting again restarts the game but keeps the player's progress, so the same win now counts
    // as a later one.
    Start();
    MakeTheMove();
    RunFor(2);
    EXPECT_THAT(Texts(), Contains(HasSubstr("your top score:")));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("leftover"))));
}

TEST_F(LevelScreensTest, TheWheelPaysThePrizeUnderItsPointerAndThenRests) {
    level.levelGoalSpecs = {{"red", 10}};
    Lose();
    EXPECT_THAT(Texts(), Contains("zap 10 red items (you got 3)"));
    driver.Tap("#spinForMovesButton");
    // The wheel lies over the defeat card, so the button beneath it is out of reach and the driver
    // refuses the tap.
    EXPECT_THROW(driver.Tap("#retryButton"), DriverError);
    EXPECT_THAT(OnScreen::LooseTexts("spinPanel"),
                UnorderedElementsAre("spin for bonus moves!", "+2", "+3", "+4", "+3"))
        << "the wheel says nothing beside its title and its prizes";
    SoundCapture clicks;
    driver.Tap("spin!");
    // The defeat left no moves, so the first count above zero marks the moment when the prize is
    // paid. The limit of eight seconds keeps a stuck wheel from holding up the test.
    ASSERT_TRUE(RunUntil([&] { return board->GetRemainingMoveCount() > 0; }, 8));
    EXPECT_GT(clicks.Count("itemClick"), 20);
    EXPECT_FALSE(Root().Find("spinPointerImage")->Find("chuffAnimator")) << "the pointer clicks, and stays still";

    const auto prizes = Root().Find("spinWheelImage")->FindAll<Label>();
    // The pointer stands at the top of the wheel, so the label that ends up highest names the
    // prize. That must match the moves paid: under +3, three remain.
    const auto top = std::ranges::max(prizes, {}, [](const auto& prize) { return prize->WorldPosition().y; });
    EXPECT_EQ(top->Text(), "+" + std::to_string(board->GetRemainingMoveCount()));

    // A second defeat brings the card back while the wheel is resting. Two seconds into the five
    // minutes the clock reads 4:5 and another digit, and 300 seconds more see it out.
    board->LevelDefeat();
    RunFor(2);
    EXPECT_THAT(Texts(), Contains(HasSubstr("free bonus moves\n4:5")));
    EXPECT_FALSE(Named<Button>("defeatCanvas", "spinForMovesButton")->IsInteractable());
    RunFor(300);
    EXPECT_TRUE(Named<Button>("defeatCanvas", "spinForMovesButton")->IsInteractable());
    EXPECT_THAT(Texts(), Contains("spin for 2•3•4 free bonus moves"));
}

TEST_F(LevelScreensTest, ADefeatWithoutLivesLeavesThePowerupAndTheWayHome) {
    Lose();
    GameManager::IncPowerupCount("bonusmoves5", 1);
    const unsigned count = GameManager::GetPowerupCount("bonusmoves5");
    driver.Run("set lives 0");
    // The card came up before the lives and the powerup were changed, so the defeat is declared
    // again to have it show the new state.
    board->LevelDefeat();
    EXPECT_THAT(Texts(), Contains("no more tries available"));
    EXPECT_FALSE(Named<Button>("defeatCanvas", "retryButton")->IsInteractable());
    EXPECT_EQ(Named<GlossButton>("defeatCanvas", "retryButton")->IconImage()->GetColor().a, 0.2f);
    auto texts = OnScreen::LooseTexts("defeatCanvas");
    ASSERT_FALSE(texts.empty());
    // The title is the first text and its wording varies, so it is dropped before the rest is
    // compared in order.
    texts.erase(texts.begin());
    EXPECT_THAT(texts, ElementsAre(HasSubstr("final score:"), HasSubstr("(you got"), "no more tries available"))
        << "beside its title, the card says only its score, its kudos and its replay line";

    driver.Tap("#useBonusMovesPowerupButton");
    EXPECT_EQ(board->GetRemainingMoveCount(), 5u);
    EXPECT_EQ(GameManager::GetPowerupCount("bonusmoves5"), count - 1);
    // The five extra moves take the defeat back: the level has no result again and play goes on.
    EXPECT_EQ(BoardDriver::Result(), "");
}

TEST_F(LevelScreensTest, TitlesSuitTheEnding) {
    // Gives the first title offered for a win with these figures. A single rescue changes the
    // title for the same two leftover moves, and ten leftover moves earn a bigger one than two.
    const auto victory = [](unsigned leftover, unsigned rescues, unsigned tries, bool versus) {
        LevelTrySpec levelTry("", "level", "victory");
        levelTry.leftoverMoveCount = leftover;
        levelTry.rescueCount = rescues;
        return std::string(VictoryTitles(levelTry, tries, versus).front());
    };
    EXPECT_EQ(victory(2, 0, 1, false), "supersweet victory!");
    EXPECT_EQ(victory(2, 1, 1, false), "the thrill of victory!");
    EXPECT_EQ(victory(10, 0, 1, false), "massive victory!");
    EXPECT_EQ(victory(12, 0, 1, true), "victory on your first try!");

    EXPECT_STREQ(DefeatTitles({4, 0.04f}).front(), "you almost had that one!");
    EXPECT_STREQ(DefeatTitles({0, 0.3f}).front(), "epic fail!");
    EXPECT_STREQ(DefeatTitles({10, 0.9f}).front(), "the agony of defeat");

    // Each segment covers a quarter turn and includes its upper edge: 90 is still segment 0 and 91
    // is segment 1. The full 360 therefore falls in segment 3, not in a fifth one.
    for (const auto& [angle, segment] : {std::pair{0, 0u}, {90, 0u}, {91, 1u}, {270, 2u}, {360, 3u}})
        EXPECT_EQ(RescueWheel::SegmentAt(angle), segment) << angle;
}

TEST_F(LevelScreensTest, TheEmitterBubbleGrowsWithItsItemsAndCloses) {
    // The first emitter gives one colour, the second three colours and a special item; the bubble
    // widens from 80 to 140 for the longer list.
    level.emitterSpecs = {{.col = 0, .row = 4, .color = "red"},
                          {.col = 1, .row = 4, .color = "red.blue.green", .emitItemSpecs = {{.flavor = "staritem"}}}};
    Start();
    const auto emitters = board->FindAll<Emitter>();
    const auto bubble = Named<Widget>("emitterInfoPanel", "innerPanel");
    board->ShowEmitterInfo(emitters[0]);
    EXPECT_EQ(bubble->Width(), 80);
    board->ShowEmitterInfo(emitters[1]);
    EXPECT_EQ(bubble->Width(), 140);
    // Asking for the emitter that is already shown closes the bubble, while asking for another one
    // changes what it holds.
    board->ShowEmitterInfo(emitters[1]);
    EXPECT_FALSE(bubble->IsShown());

    board->ShowEmitterInfo(emitters[0]);
    // Left alone, the bubble closes by itself after about two seconds.
    RunFor(2.1);
    EXPECT_FALSE(bubble->IsShown());
}

TEST_F(LevelScreensTest, TheTryoutsDoneButtonWorksOnceForEachShowing) {
    // Built by hand on a fixed level, without the scene that the other tests start, because the
    // done button belongs to the try-out form of the readout.
    board = Root().Add<Board>("board", std::make_unique<FixedLevelHost>(level, FixedLevelHost::Rules{}));
    readout = Root().Add<ReadoutUI>("readoutCanvas", board, ReadoutUI::Use::Tryout);
    int presses = 0;
    readout->doneButtonListeners.Add({readout, [&] { ++presses; }});
    RunFrame();
    driver.Tap("done");
    // The button's words change with the first press, so it is found by the new ones; this second
    // press must not reach the listener.
    driver.Tap("wait for it...");
    EXPECT_EQ(presses, 1);

    // Hiding and showing the readout counts as a new showing, which gives the button its words
    // back and lets it work once more.
    readout->SetActive(false);
    readout->SetActive(true);
    driver.Tap("done");
    EXPECT_EQ(presses, 2);
}

// The readouts' own words read the same in every language: the speed words, the score's "to go" form, the title
// line's retorts to a player who keeps pressing it, the powerup line and the description held down in its place, and
// the try-out's done button.
TEST_F(LevelScreensTest, TheReadoutsOwnWordsReadInEnglishInEveryLanguage) {
    level.levelGoalSpecs = {{"score", 10000}, {"red", 10}};
    const std::set<std::string> retorts{"ouch, quit it", "don't you have anything better to do?",
                                        "srsly, you have a problem", "just play the game!"};
    const std::string powerupLine = "press and hold a powerup\nto see its description here";
    for (const char* language : {"es", "ru"}) {
        SCOPED_TRACE(language);
        // The language is set before the scene starts, so that the readouts are built in it.
        GameManager::SetLanguageCode(language);
        Start();
        ASSERT_EQ(GameManager::GetLanguageCode(), language);
        // Proves that this language really has a translation loaded. Without one, English words
        // everywhere would pass the checks below for the wrong reason.
        ASSERT_NE(Localize("score"), "score");

        const auto word = Named("readoutCanvas", "speedSliderValueText");
        EXPECT_EQ(word->Text(), "normal");
        const auto slider = Named<Slider>("readoutCanvas", "speedSlider");
        // The values cover each of the five words, and the last one puts the slider back to normal
        // for the rest of the round.
        for (const auto& [speed, english] :
             {std::pair{0.3f, "super slow"}, {0.7f, "slow"}, {1.4f, "fast"}, {1.9f, "super fast"}, {1.0f, "normal"}}) {
            slider->SetValue(speed);
            EXPECT_EQ(word->Text(), english);
        }

        readout->UpdateScore(3000);
        driver.Tap("3,000");
        EXPECT_THAT(Texts(), Contains("7,000 to go"));
        // The readout stays in its "to go" form as the score changes, so no second tap is needed,
        // and 12,000 against a goal of 10,000 leaves 0.
        readout->UpdateScore(12000);
        EXPECT_THAT(Texts(), Contains("0 to go"));

        const auto line = Named("readoutCanvas", "levelNameText");
        readout->UpdateLevelTitle(7, "title", "goals", "source", false);
        // Presses by the button's name, as the text changes under the finger, and stops at the
        // first retort. Forty presses are the limit, after which the check below fails.
        for (int press = 0; press < 40 && !retorts.contains(line->Text()); ++press)
            driver.Tap("#titleButton");
        EXPECT_THAT(retorts, Contains(line->Text()));

        const auto hoverInfo = Named("readoutCanvas", "hoverInfoText");
        EXPECT_EQ(hoverInfo->Text(), powerupLine);
        Hold("itemzapButton");
        RunFor(0.6);
        Input::PointerUp();
        RunFrame();
        EXPECT_EQ(hoverInfo->Text(), "item zap powerup:\nzap any one item, without using a move");
        // The description stays for a while after the release and then gives way to the usual
        // line.
        RunFor(7);
        EXPECT_EQ(hoverInfo->Text(), powerupLine);

        const Ref<ReadoutUI> tryout = Root().Add<ReadoutUI>("tryoutCanvas", board, ReadoutUI::Use::Tryout);
        RunFrame();
        // The label itself is kept, because its words change with the tap and it could not be
        // found by them afterwards.
        const Ref<Label> done = tryout->Find("doneButton").As<GlossButton>()->TitleText();
        EXPECT_EQ(done->Text(), "done");
        driver.Tap("done");
        EXPECT_EQ(done->Text(), "wait for it...");
        tryout->Destroy();
    }
}

TEST_F(LevelScreensTest, AMessageCallsBackOnlyWhenThePlayerDismissesIt) {
    const auto message = Root().Add<Canvas>("canvas")->AddHidden<ValidationMessageUI>("message");
    message->SetSize({300, 100});
    int cancels = 0;
    // Shown this way the message closes by itself within about ten seconds, and that must not
    // count as the player's cancel.
    message->Show("first", true, [&] { ++cancels; });
    RunFor(10.1);
    EXPECT_FALSE(message->IsShown());
    EXPECT_EQ(cancels, 0);

    // With false the message stays open until it is dismissed, so it is still there after eleven
    // seconds.
    message->Show("", false, [&] { ++cancels; });
    RunFor(11);
    EXPECT_THAT(Texts(), ElementsAre("first"));
    driver.Tap("#cancelButton");
    // The message is already closed by the tap, so this second call must not run the callback
    // again.
    message->CancelButtonPressed();
    EXPECT_EQ(cancels, 1);
}

// A level's tip is read whole: in each language and at each width, no line of any shipped tip runs under the
// button that closes it, nor out of the panel.
TEST_F(LevelScreensTest, NoTipRunsUnderItsCloseButton) {
    // A set, so a tip that several levels share is checked once.
    std::set<std::string> tips;
    for (const auto& shipped : AllShippedLevels())
        if (!shipped->info.empty())
            tips.insert(shipped->info);
    // With no tips the loops below would check nothing, and the next line would read from an empty
    // set.
    ASSERT_FALSE(tips.empty());
    // The level needs a tip of its own for the panel to open at the start; the loops then put the
    // other tips into that same panel.
    level.info = *tips.begin();
    Start();
    const Ref<ValidationMessageUI> panel = board->GetSceneRefs().infoMessageUI;
    ASSERT_TRUE(panel->IsShown());
    const Ref<Label> text = panel->Find("validationMessageText").As<Label>();
    const Ref<Widget> button = panel->Find("cancelButton").As<Widget>();
    // Kept so that the window can be given back its size at the end, after three widths have been
    // tried for each tip in each language.
    const Vec2 size = Screen::Size();
    for (const char* language : {"en", "es", "ru", "x-pig-latin"}) {
        GameManager::SetLanguageCode(language);
        for (const std::string& tip : tips) {
            // Shown without the timed closing, so the panel stays open while the widths are tried.
            panel->Show(Localize(tip), false);
            for (const float width : {1163.0f, 1550.0f, 2035.0f}) {
                Screen::SetSize({width, Screen::canvasHeight});
                const Rect lines = text->CanvasBounds();
                EXPECT_FALSE(lines.Overlaps(button->CanvasBounds())) << language << " at " << width << ": " << tip;
                EXPECT_TRUE(text->Fits()) << language << " at " << width << ": " << tip;
            }
        }
    }
    Screen::SetSize(size);
}

} // namespace
} // namespace flonk
