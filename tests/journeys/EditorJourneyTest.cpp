// Making levels as a player would, by taps and drags.
#include "board/Spot.h"
#include "engine/data/Json.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "hub/SceneNames.h"
#include "hub/levels/LevelSuite.h"
#include "items/Item.h"
#include "support/EditorTest.h"

namespace flonk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Plays the level editor through its on-screen controls and compares what comes out: the written
// level data, the saved level, and the board during a try-out. Most tests open a level, change it
// with the helpers here or with inherited ones such as Place and AddWarp, then save it or start a
// try-out. The helpers read the inherited board and the current written level, so an editor must
// be open before they are used. Moves also need a settled board, which is why tests settle before
// MakeAMove.
class EditorJourneyTest : public EditorTest {
protected:
    void Rename(const std::string& name) {
        Tap("#levelNameText");
        driver.PressKey("end");
        // The caret is put at the end first because backspace deletes leftwards; fifty presses
        // clear an old name of up to fifty characters.
        for (int letter = 0; letter < 50; ++letter)
            driver.PressKey("backspace");
        driver.Type(name);
    }

    void StepGoalTo(const std::string& flavor) {
        // The written level is read again after each tap, so the loop stops at the first match. It
        // has no limit: the level needs at least one goal, and the flavor must be one the stepper
        // can reach.
        while (Written().Goals().back().flavor != flavor)
            TapIn("goalNameStepper", "incButton");
    }

    // In the open custom drop panel.
    void KeepOnlyColor(const std::string& kept) {
        // A tap flips a toggle, so this works from a panel where all six colours are still on. The
        // names are capitalised to match the toggles, so "red" would match none and switch off all
        // six.
        for (const std::string color : {"Red", "Orange", "Yellow", "Green", "Blue", "Purple"})
            if (color != kept)
                TapIn("customEmitterPanel", "symbol" + color + "Toggle");
    }

    // The source is not named here: callers set it up just before the call, and the button is
    // tapped again afterwards to leave cloning.
    void CloneInto(Cell cell) {
        Tap("#cloneButton");
        BoardDriver::Tap(cell);
        Tap("#cloneButton");
    }

    void MakeAMove() {
        // Calling at(0) throws if the board has no valid move, so a stuck board fails the test
        // here instead of dragging from nowhere.
        const SpotPair move = board->GetAllValidMoves().at(0);
        BoardDriver::Drag(move.Source(), move.Target());
    }

    std::size_t CountNodes() { return board->FindAll<Node>().size(); }

    // The colour of the first item to stand on each cell.
    std::map<Cell, std::string> WatchArrivals(const CellList& cells) {
        std::map<Cell, std::string> colors;
        EXPECT_TRUE(RunUntil([&] {
            // Because emplace leaves an existing entry alone, a later item passing over a cell
            // can't replace the first colour. The cells must be distinct, or the map never grows
            // to the length of the list and the wait runs out.
            for (const Cell cell : cells)
                if (const Ref<Item> item = board->GetSpotItem(cell))
                    colors.emplace(cell, item->GetColor());
            return colors.size() == cells.size();
        }));
        return colors;
    }
};

TEST_F(EditorJourneyTest, ANewLevelIsSavedListedPlayedAndKept) {
    Stage::Load(sceneNames::home);
    RunFor(1);
    Tap("create a new level");
    // The comma expression stores the search result in board and then tests it, so the wait ends
    // with board already set for the helpers.
    ASSERT_TRUE(RunUntil([this] { return board = Root().Find<EditBoard>(), bool(board); }));
    RunFor(1);

    // The spaces around the name are deliberate: the saved title is expected without them.
    Rename("  my first ");
    TapIn("configColsValuePanel", "valueDecButton");
    TapIn("configRowsValuePanel", "valueIncButton");
    TapIn("configMovesValuePanel", "valueDecButton", 5);
    Place({1, 1}, "itembreakdownblocker");
    // The goal chosen next needs this item on the board, or saving would be refused.
    Place({2, 1}, "itemlocktranslucent");
    StepGoalTo("locktranslucent");
    const LevelData saved = Save();
    // With one step per tap, 7 columns, 9 rows and 25 moves mean that a new level starts as 8 by 8
    // with 30 moves.
    EXPECT_EQ(std::tuple(saved.title, saved.boardCols, saved.boardRows, saved.initMoveCount),
              std::tuple("my first", 7u, 9u, 25u));
    EXPECT_THAT(saved.Goals(), ElementsAre(LevelGoalSpec{"locktranslucent", 1}));
    RunFor(1);
    EXPECT_THAT(driver.Run("screen"), HasSubstr("my first"));

    Restart();
    Open(1);
    EXPECT_EQ(ToJson(Written()), ToJson(saved));

    BoardDriver::StartPlayerLevel(saved);
    RunFor(1);
    EXPECT_EQ(BoardDriver::FindBoard()->GetSpotItem(1, 1)->flavor, "breakdownblocker");
    BoardDriver::PlayWithBot("bestmove");
    // Either outcome will do, since the point is that the saved level can be played to a result.
    EXPECT_NE(BoardDriver::Result(), "");
}

TEST_F(EditorJourneyTest, AnImpossibleGoalStopsSavingAndTryoutUntilItIsMended) {
    Open();
    StepGoalTo("locktranslucent");
    for (const char* button : {"#saveButton", "#tryoutButton"}) {
        // Made anew for each button, so a buzzer heard for saving can't count for the try-out.
        const SoundCapture sounds;
        Tap(button);
        EXPECT_THAT(sounds.Names(), Contains("buzzer"));
        EXPECT_THAT(Complaint(), HasSubstr("goal requires items to be on the board"));
    }
    Place({2, 2}, "itemlocktranslucent");
    StartTryout();
    EndTryout();
    EXPECT_EQ(Complaint(), "");
    Save();
}

TEST_F(EditorJourneyTest, ATryoutLeavesNothingBehind) {
    const unsigned lives = GameManager::GetLives();
    Open();
    Place({0, 7}, "itemghostblocker");
    Place({7, 7}, "itemzapgun");
    AddZipPath({{2, 0}, {3, 0}, {4, 0}});
    Tap("#shiftersButton");
    const LevelData before = Written();
    StartTryout(); // the readouts make their panels once
    EndTryout();
    const std::size_t nodeCount = CountNodes();

    StartTryout();
    BoardDriver::Settle();
    MakeAMove();
    // The end is requested in mid-cascade, so the clean-up is tested while items are still on the
    // move.
    ASSERT_TRUE(RunUntil([this] { return board->IsCascading(); }));
    EXPECT_EQ(OnScreen::TextOf("movesUsedText"), "used: 1");
    board->OnEndTryoutButtonPressed(); // an impatient extra press
    EndTryout();
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(CountNodes(), nodeCount);

    Tap("#shiftersButton");
    TapIn("shifterPathRow1", "deleteButton");
    RunFor(3);
    StartTryout();
    EXPECT_FALSE(board->IsShifterLevel());
    // One ghost blocker was placed and two try-outs have already run; a count above one would mean
    // that an earlier run left its own behind.
    EXPECT_EQ(board->GetActiveGhostBlockerList().size(), 1u);
    EXPECT_EQ(board->GetUsedMoveCount(), 0u);
    EXPECT_EQ(GameManager::GetLives(), lives);
}

TEST_F(EditorJourneyTest, ATryoutThatNeverRestsIsEndedByForce) {
    Open();
    StartTryout();
    // Nothing takes this count down again, so the board never comes to rest by itself.
    board->IncActiveZapCount();
    const double start = Time::Now();
    EndTryout();
    EXPECT_NEAR(Time::Now() - start, 6.5, 1);
    // Settling in a second try-out shows that the stray count did not outlive the first.
    StartTryout();
    BoardDriver::Settle();
}

// A try-out never ends by itself, so a test player's part ends when the goals are reached or the moves are spent,
// and it then stops.
TEST_F(EditorJourneyTest, ATestPlayerPlaysATryoutUntilItIsDecidedAndStops) {
    Open();
    StartTryout();
    BoardDriver::PlayWithBot("firstmove");
    EXPECT_TRUE(board->GetRemainingMoveCount() == 0 || board->AllPlayerLevelGoalsReached());
    const unsigned used = board->GetUsedMoveCount();
    EXPECT_GT(used, 0u);
    // Ten idle seconds with the same move count show that the player has really stopped, not just
    // paused between moves.
    RunFor(10);
    EXPECT_EQ(board->GetUsedMoveCount(), used);
}

TEST_F(EditorJourneyTest, CustomDropsAndTheirClonesDeliverInTryout) {
    LevelData level = PlainLevel();
    // Without ready-made items, the first item seen on each watched cell is one that was dropped.
    level.precreateItems = false;
    Open(level);
    BoardDriver::Tap({0, 6});
    Tap("#configIncButton");
    KeepOnlyColor("Red");
    CloneInto({5, 6});
    Place({1, 1}, "spotemitter");
    Tap("#customEmitterButton");
    KeepOnlyColor("Blue");
    CloneInto({4, 1});

    StartTryout();
    using Arrival = std::pair<const Cell, std::string>;
    // Columns 0 and 5 share the red drop, and the emitters at {1, 1} and {4, 1} feed blue into the
    // cells below them. The map is sorted by cell, so the arrivals are listed in that order
    // whichever lands first.
    EXPECT_THAT(
        WatchArrivals({{0, 0}, {1, 0}, {4, 0}, {5, 0}}),
        ElementsAre(Arrival{{0, 0}, "red"}, Arrival{{1, 0}, "blue"}, Arrival{{4, 0}, "blue"}, Arrival{{5, 0}, "red"}));
    EndTryout();
    SaveAndReopen();
}

TEST_F(EditorJourneyTest, ACustomSpawnSpotAndItsCloneDeliverInTryout) {
    Open();
    Place({0, 7}, "spotspawn");
    Tap("#customEmitterButton");
    Tap("#specialItemAddButton");
    Tap("#spawnSettingsButton");
    TapIn("configMaxEmitIntervalPanel", "valueIncButton"); // one every move
    CloneInto({7, 7});
    const std::vector<EmitterSpec> emitters = Written().emitterSpecs;
    // Must hold before entries 8 and 9 are read; they are the last two of the ten, compared as the
    // spawn spot and its clone.
    ASSERT_EQ(emitters.size(), 10u);
    EXPECT_EQ(emitters[8].emitItemSpecs, emitters[9].emitItemSpecs);

    StartTryout();
    BoardDriver::Settle();
    MakeAMove();
    // Both spots must be spawning at the same moment, so a clone with a different interval would
    // fail.
    EXPECT_TRUE(RunUntil([&] { return board->GetSpot(0, 7)->IsSpawning() && board->GetSpot(7, 7)->IsSpawning(); }));
}

TEST_F(EditorJourneyTest, AWarpAndLinkedZipPathsWorkAndSurviveSaving) {
    Open();
    AddWarp({7, 0}, {0, 7});
    AddWarp({6, 0}, {5, 7});
    AddWarp({5, 0}, {1, 7});
    AddZipPath({{2, 1}, {3, 1}});
    Tap("#shifterPathAddButton");
    driver.Run("drag 2 4 3 4 4 4"); // through each cell, as a script draws a path
    // Joins the end of the first path, {3, 1}, to the start of the second, {2, 4}.
    TapIn("shifterPathRow1", "linkToNextToggle");
    Place({3, 1}, "itemzapgarage");
    const LevelData saved = SaveAndReopen();
    EXPECT_THAT(saved.portalSpecs, ElementsAre(PortalSpec{7, 0, 0, 7}, PortalSpec{6, 0, 5, 7}, PortalSpec{5, 0, 1, 7}));
    // Five fits eight columns less the three, 0, 5 and 1, whose top cell is a warp exit.
    EXPECT_EQ(saved.emitterSpecs.size(), 5u);
    // One for each path cell: two in the first path and three in the second.
    EXPECT_EQ(saved.shifterSpecs.size(), 5u);

    StartTryout();
    BoardDriver::Settle();
    const Ref<Item> traveller = board->GetSpotItem(7, 0);
    // Clearing the warp's exit makes room for the item waiting at its entrance; the same item
    // object must arrive, not one that looks like it.
    BoardDriver::Zap({0, 7});
    EXPECT_TRUE(RunUntil([&] { return board->GetSpotItem(0, 7) == traveller; }, 5));
    BoardDriver::Settle();
    MakeAMove();
    BoardDriver::Settle();
    // One move carries the garage from {3, 1} over the link to the first cell of the second path.
    EXPECT_EQ(board->GetSpotItem(2, 4)->flavor, "zapgarage");
}

TEST_F(EditorJourneyTest, WhatFallsOffAShrinkingBoardComesBack) {
    Open();
    Place({7, 2}, "spotblocker");
    Place({3, 7}, "spotemitter");
    Place({6, 6}, "itemzapgun");
    BoardDriver::Tap({7, 8});
    Tap("#configIncButton");
    KeepOnlyColor("Red");
    AddWarp({0, 0}, {6, 7});
    AddZipPath({{4, 4}, {5, 4}, {6, 4}, {7, 4}, {7, 5}, {6, 5}, {5, 5}});
    const LevelData before = Written();

    // Three steps each way take an 8 by 8 board to 5 by 5, leaving columns and rows 0 to 4. The
    // blocker, emitter, zap gun and warp exit all fall outside, and of the zip path only {4, 4}
    // remains.
    TapIn("configColsValuePanel", "valueDecButton", 3);
    TapIn("configRowsValuePanel", "valueDecButton", 3);
    // Proves that the shrinking really dropped something; otherwise the final comparison could
    // pass with nothing having been restored.
    EXPECT_EQ(ToJson(Written()).find("blocker"), std::string::npos);
    TapIn("configColsValuePanel", "valueIncButton", 3);
    TapIn("configRowsValuePanel", "valueIncButton", 3);
    EXPECT_EQ(ToJson(Written()), ToJson(before));
}

TEST_F(EditorJourneyTest, DiscardingAsksOnlyAfterAChange) {
    Open(PlainLevel());
    Tap("#discardButton");
    // Reaching home after a single tap shows that no question was asked.
    EXPECT_TRUE(RunUntil(IsAtHome, 10));

    Open(1);
    Place({1, 1}, "spotblocker");
    Tap("#discardButton");
    Tap("keep editing");
    EXPECT_FALSE(GameManager::IsGamePaused());
    Tap("#discardButton");
    Tap("#confirmButton");
    EXPECT_TRUE(RunUntil(IsAtHome, 10));
    // The stored level must still lack the blocker placed before discarding.
    EXPECT_EQ(*GameManager::GetLevelSuite()->GetLevelDataByNumber(1), PlainLevel());
}

TEST_F(EditorJourneyTest, ACloneIsSavedBesideItsOriginal) {
    Open(BoardDriver::StorePlayerLevel(PlainLevel()), true);
    EXPECT_EQ(OnScreen::TextOf("sceneTitleText"), "edit cloned level");
    Place({1, 1}, "spotblocker");
    const LevelData clone = Save();
    EXPECT_EQ(clone.title, "clone of plain level");
    // The original keeps number 1 untouched, and the clone is added as number 2.
    EXPECT_EQ(*GameManager::GetLevelSuite()->GetLevelDataByNumber(1), PlainLevel());
    EXPECT_EQ(*GameManager::GetLevelSuite()->GetLevelDataByNumber(2), clone);
}

} // namespace
} // namespace flonk
