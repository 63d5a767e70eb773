/*
 * Drives the level editor through its buttons and its board and compares the level it writes with
 * the one it was given. A test changes the level member, hands it to Open, acts by taps and reads
 * the result with Written, while Complaint gives the editor's refusal. Changes made to the member
 * after that need another Open. StartTryout turns the edited board into a playable one and
 * EndTryout brings the editable one back. The plain level has six columns and six rows, so row 5
 * is the top and the drops above it are tapped at row 6.
 */
#include "board/Emitter.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "editor/config/GoalMenu.h"
#include "editor/config/SpotMenu.h"
#include "engine/audio/SoundCapture.h"
#include "engine/data/Json.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchArea.h"
#include "hub/language/LanguageManager.h"
#include "hub/levels/LevelSuite.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/vehicles/TrackCarItem.h"
#include "items/vehicles/TrolleyItem.h"
#include "kit/Palette.h"
#include "server/CloudDataManager.h"
#include "support/EditorTest.h"
#include "support/FullDisk.h"
#include "support/LevelPicture.h"
#include "support/TestTracks.h"

namespace flonk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using Entries = std::vector<std::string>;

class EditBoardTest : public EditorTest {
protected:
    // The entries that the arrows offer a cell, from the next one on.
    Entries MenuOf(Cell cell) {
        // The cell's present entry ends the round trip, so it comes last in the list, and the cell
        // is left as it was found. The loop relies on the arrows coming back to where they
        // started.
        const std::string start = board->GetSpotConfig(cell).configFlavor;
        Entries entries;
        do {
            board->IncSpotConfigIndex(cell.col, cell.row);
            entries.push_back(board->GetSpotConfig(cell).configFlavor);
        } while (entries.back() != start);
        return entries;
    }

    static ItemSpec Trolley(const CellList& track) {
        // A trolley stands on the first cell of its track, and the track itself travels as JSON in
        // the extra field. No station is listed: the editor adds it at the end of the track.
        const TrolleyItemExtraSpec settings{.shifterSpecs = TrackThrough(track)};
        return {track[0].col, track[0].row, "trolley", "", ToJson(settings)};
    }
    static ItemSpec Car(const CellList& track) {
        return {track[0].col, track[0].row, "trackcar", "", ToJson(TrackCarItemExtraSpec{TrackThrough(track), 3})};
    }

    void Append(std::vector<ShifterSpec> path, const std::string& end = "endOfLine") {
        // The path is a copy, so changing its last tile leaves the caller's own as it was. What
        // that tile says decides whether the path ends there or, with "linkToNext", runs on into
        // the path appended after it.
        path.back().extra = end;
        level.shifterSpecs.insert(level.shifterSpecs.end(), path.begin(), path.end());
    }

    void PressOn(const std::string& name) {
        // Presses the middle of a named thing, even a title that is no button, which is how a
        // press outside the board and the tools is made.
        driver.Press(Screen::CanvasToPixels().Apply(OnScreen::Find(name)->CanvasBounds().Center()));
        driver.Release();
    }

    LevelData level = PlainLevel();
};

TEST_F(EditBoardTest, ABeginnerGetsTheBasicsAndLosesWhatIsLocked) {
    driver.Run("set unlockall 0");
    // Both problems come from Open, which drops the locked item and goal; with no goal left the
    // level gets the default of 50,000 points.
    ExpectProblem("no map entry for itemzapgun");
    ExpectProblem("unsupported goal flavor zapgun");
    level.itemSpecs = {{1, 1, "zapgun"}};
    level.levelGoalSpecs = {{"zapgun", 3}};
    Open(level);
    EXPECT_THAT(MenuOf({2, 2}), ElementsAre("spotblocker", "spotpassthru", "itembreakdownblocker",
                                            "itemlocktranslucent", "itemsymbol", "spotempty"));
    EXPECT_FALSE(OnScreen::Has("portalsButton") || OnScreen::Has("shiftersButton"));
    EXPECT_THAT(Written().itemSpecs, IsEmpty());
    EXPECT_THAT(Written().Goals(), ElementsAre(LevelGoalSpec{"score", 50'000}));
}

TEST_F(EditBoardTest, WarpsPathsAndTracksNarrowTheMenu) {
    // A warp's source needs a hole or the board's edge below it, and its target the same above it.
    // The holes at (0, 1) and (0, 4) serve the warp from (0, 2) to (0, 3) that way, so neither may
    // be filled; the other warp uses the bottom and top rows.
    level.spotSpecs = {{0, 1, "blocker"}, {0, 4, "blocker"}};
    level.portalSpecs = {{0, 2, 0, 3}, {1, 0, 1, 5}};
    level.itemSpecs = {Trolley({{2, 1}, {3, 1}, {4, 1}}), Car({{2, 2}, {3, 2}})};
    Append(ShifterRing({{2, 3, "inRight"}, {3, 3, "rightOut"}}));
    Open(level);

    // A free cell is offered every entry of the menu but the station, which stands only on a trolley's track; the
    // other cells are held to the entries that they refuse, so that the menu may grow.
    const SpotMenu menu;
    Entries everything;
    for (int index = 0; index < menu.Size(); ++index)
        if (menu[index].itemFlavor != "trolleystation")
            everything.push_back(menu[index].configFlavor);
    EXPECT_THAT(MenuOf({5, 3}), UnorderedElementsAreArray(everything));
    EXPECT_THAT(MenuOf({0, 1}), ElementsAre("spotemitter", "spotblocker"));
    EXPECT_THAT(MenuOf({0, 4}), ElementsAre("spotblocker"));
    EXPECT_THAT(MenuOf({4, 1}), ElementsAre("itemtrolleystation"));
    // In turn: a free cell of the bottom row, a warp's source and a warp's target, the middle of
    // the trolley's track, the end of the zip path and the end of the car's track.
    const std::pair<Cell, Entries> refusals[] = {
        {{5, 0}, {"spotpassthru", "spotemitter"}},
        {{1, 0}, {"spotblocker", "spotpassthru", "spotemitter"}},
        {{1, 5}, {"spotblocker"}},
        {{3, 1}, {"spotblocker", "spotpassthru", "spotemitter"}},
        {{3, 3}, {"spotblocker", "spotpassthru", "spotemitter", "itemtrolley"}},
        {{3, 2},
         {"spotblocker", "spotpassthru", "spotemitter", "itemtrolley", "itemfactory", "itemzapfillgun", "itemzapgarage",
          "itemzapgun", "itemzapseq"}},
    };
    for (const auto& [cell, refused] : refusals) {
        // What remains is worked out from the menu itself, so a new entry has to be offered in
        // these cells too or be added to their refusals.
        Entries left = everything;
        std::erase_if(left, [&](const std::string& entry) { return std::ranges::count(refused, entry) > 0; });
        EXPECT_THAT(MenuOf(cell), UnorderedElementsAreArray(left)) << cell.col << "," << cell.row;
    }
}

// The candidates for either end of a warp stand in the margins and the holes, so that they hide no cell, and a tap
// on a cell goes to its spot.
TEST_F(EditBoardTest, TheWarpsCandidatesCoverNoCellOfTheBoard) {
    level.spotSpecs = {{2, 3, "blocker"}};
    Open(level);
    const auto expectClear = [&](const char* kind, const std::string& markerName) {
        SCOPED_TRACE(kind);
        // Counted because the checks in this loop would pass with no candidates at all.
        unsigned offered = 0;
        for (const Ref<Portal>& marker : board->FindAll<Portal>()) {
            if (marker->Name() != markerName)
                continue;
            ++offered;
            const Ref<SpriteRenderer> frame = marker->Find("frame").As<SpriteRenderer>();
            const Ref<TouchArea> touchArea = marker->Find<TouchArea>();
            const Rect covered[] = {Rect::Around(frame->WorldPosition(), *frame->size),
                                    Rect::Around(touchArea->WorldPosition(), touchArea->size)};
            for (int col = 0; col < board->GetBoardCols(); ++col)
                for (int row = 0; row < board->GetBoardRows(); ++row)
                    for (const Rect& rect : covered) {
                        const Rect cell = Rect::Around(board->GetWorldXYFromCR(col, row), {1, 1});
                        EXPECT_TRUE(board->GetSpot(col, row)->IsBlocker() || !rect.Overlaps(cell))
                            << "a candidate at " << marker->Position().x << "," << marker->Position().y
                            << " covers cell " << col << "," << row;
                    }
        }
        // Each cell of the bottom or top row, and the one beside the hole.
        EXPECT_EQ(offered, 7u);
        board->CancelSetPortal();
        RunFor(0.1);
    };
    ASSERT_TRUE(board->SetPortalSource({}));
    expectClear("sources", "editportalsource");
    ASSERT_TRUE(board->SetPortalTarget({}));
    expectClear("targets", "editportaltarget");
}

// In the editor the ghost shows what it wants, faintly and still, over its half-seen face.
TEST_F(EditBoardTest, AGhostShowsItsTargetStillAndFaint) {
    level.itemSpecs = {{2, 2, "ghostblocker", "", ToJson(GhostBlockerItemExtraSpec{3, 5, "blue", 0})}};
    Open(level);
    const auto ghost = board->Find<GhostBlockerItem>();
    ASSERT_TRUE(ghost);
    const auto face = ghost->Find("stageSpriteRenderer").As<SpriteRenderer>();
    const auto target = ghost->Find("targetItemSpriteRenderer").As<SpriteRenderer>();
    // Two looks 1.3 s apart, so that a target that fades or swells over time is caught.
    for (int look = 0; look < 2; ++look) {
        ASSERT_TRUE(target->IsShown() && target->sprite);
        EXPECT_FLOAT_EQ(target->color.a, 0.4f);
        EXPECT_FLOAT_EQ(target->Scale().x, 0.7f);
        EXPECT_FLOAT_EQ(face->color.a, 0.5f);
        RunFor(1.3);
    }
}

TEST_F(EditBoardTest, ATrolleyTakesItsStationsAlongButACopyGetsNoTrack) {
    level.itemSpecs = {Trolley({{1, 1}, {2, 1}, {3, 1}})};
    Open(level);
    BoardDriver::Tap({1, 1});
    const LevelData before = Written();
    // The trolley and the station that the editor has put at (3, 1), the end of its track.
    ASSERT_THAT(before.itemSpecs, SizeIs(2));

    // Turning the trolley into another piece takes its station away with it; going back must
    // restore trolley, track and station alike.
    Tap("#configDecButton");
    EXPECT_THAT(Written().itemSpecs, SizeIs(1));
    Tap("#configIncButton");
    EXPECT_EQ(Written(), before);

    Tap("#cloneButton");
    BoardDriver::Tap({1, 4});
    Tap("#tryoutButton");
    EXPECT_EQ(Complaint(), "all trolleys must have a track");
    EXPECT_EQ(board->GetSelectedSpot()->GetCell(), (Cell{1, 4}));
}

TEST_F(EditBoardTest, ATrackThatRunsOntoAnotherTrolleyLeavesItAndItsStationsStanding) {
    // The first track ends at (3, 1), where the second trolley stands, so no station can go there
    // and the pieces are the two trolleys and the station at (3, 3).
    level.itemSpecs = {Trolley({{1, 1}, {2, 1}, {3, 1}}), Trolley({{3, 1}, {3, 2}, {3, 3}})};
    Open(level);
    const LevelData written = Written();
    std::vector<std::tuple<int, int, std::string>> pieces;
    for (const ItemSpec& item : written.itemSpecs)
        pieces.emplace_back(item.col, item.row, item.flavor);
    EXPECT_THAT(pieces, testing::UnorderedElementsAre(std::tuple(1, 1, "trolley"), std::tuple(3, 1, "trolley"),
                                                      std::tuple(3, 3, "trolleystation")));

    Open(written);
    EXPECT_EQ(ToJson(Written()), ToJson(written));
}

// The cell stays the end of the other track whatever the arrows say: the trolley can only leave it to the station.
TEST_F(EditBoardTest, ATrolleyWhereAnotherTrackEndsGivesWayOnlyToThatStation) {
    const ItemSpec ending = Trolley({{1, 1}, {2, 1}, {3, 1}});
    level.itemSpecs = {ending, Trolley({{3, 1}, {3, 2}, {3, 3}})};
    for (const char* arrow : {"#configIncButton", "#configDecButton"}) {
        SCOPED_TRACE(arrow);
        Open(level);
        EXPECT_FALSE(board->IsLegalSpotConfigFlavor(3, 1, "itembundle"));
        BoardDriver::Tap({3, 1});
        Tap(arrow);
        // The second trolley goes and takes its track's station at (3, 3) with it, while (3, 1)
        // becomes the station of the first track. That is the one entry its arrows then offer.
        EXPECT_THAT(Written().itemSpecs, ElementsAre(ending, TrolleyItem::GetStationItemSpecs(ending).at(0)));
        EXPECT_THAT(MenuOf({3, 1}), ElementsAre("itemtrolleystation"));
    }
}

TEST_F(EditBoardTest, AStationThatTwoTracksShareKeepsTheLookThatTheLevelGivesIt) {
    const ItemSpec down = Trolley({{1, 3}, {1, 2}, {1, 1}});
    const ItemSpec left = Trolley({{3, 1}, {2, 1}, {1, 1}});
    // Both tracks end at (1, 1), so either trolley's station could stand there. Each is given in
    // turn, as a preference for one track would pass with its own station and fail with the other.
    for (const ItemSpec& trolley : {down, left}) {
        SCOPED_TRACE(trolley.col);
        level.itemSpecs = {down, left, TrolleyItem::GetStationItemSpecs(trolley).at(0)};
        Open(level);
        const LevelData written = Written();
        EXPECT_THAT(written.itemSpecs, Contains(level.itemSpecs.back()));
        Open(written);
        EXPECT_EQ(ToJson(Written()), ToJson(written));
    }
}

TEST_F(EditBoardTest, ATrolleyThatLeavesKeepsTheStationThatItSharesStanding) {
    const ItemSpec down = Trolley({{1, 3}, {1, 2}, {1, 1}});
    const ItemSpec left = Trolley({{3, 1}, {2, 1}, {1, 1}});
    level.itemSpecs = {down, left};
    Open(level);
    // The left trolley is about to be replaced. The level lists no station, so afterwards the one
    // at (1, 1) must be the down trolley's, in its look.
    BoardDriver::Tap({3, 1});
    Tap("#configDecButton");
    const LevelData written = Written();
    EXPECT_THAT(written.itemSpecs, Contains(TrolleyItem::GetStationItemSpecs(down).at(0)));
    EXPECT_THAT(written.itemSpecs, Not(Contains(left)));
    Open(written);
    EXPECT_EQ(ToJson(Written()), ToJson(written));
}

TEST_F(EditBoardTest, AFaultyStructureIsRefused) {
    const auto path = ShifterRing({{1, 1, "inRight"}, {2, 1, "rightOut"}});
    // Each entry spoils a fresh plain level and names a part of the refusal that this must bring.
    // The first three put something on (2, 1), where the zip path ends: the end of a car's track,
    // a passthru spot and the end of a trolley's track.
    const std::pair<std::string, std::function<void()>> faults[] = {
        {"track car paths cannot overlap zip paths",
         [&] {
             Append(path), level.itemSpecs = {Car({{2, 0}, {2, 1}})};
         }},
        {"cannot cross over missing",
         [&] {
             Append(path), level.spotSpecs = {{2, 1, "passthru"}};
         }},
        {"cannot cross over trolleys",
         [&] {
             Append(path), level.itemSpecs = {Trolley({{2, 3}, {2, 2}, {2, 1}})};
         }},
        {"that they are linked to", [&] { Append(path, "linkToNext"), Append(path); }},
        {"single-spot zip paths",
         [&] {
             Append(path), Append(ShifterRing({{4, 4, "outIn"}}));
         }},
        {"all track cars must have a track",
         [&] {
             level.itemSpecs = {{0, 0, "trackcar"}};
         }},
        {"permanently blocked",
         [&] {
             level.itemSpecs = {Car({{0, 0}, {1, 0}}), {1, 0, "zapgun"}};
         }},
        {"board holes",
         [&] {
             level.itemSpecs = {Trolley({{0, 0}, {1, 0}, {2, 0}})}, level.spotSpecs = {{1, 0, "blocker"}};
         }},
        {"specified multiple times",
         [&] {
             level.levelGoalSpecs = {{"red", 1}, {"red", 2}};
         }},
    };
    for (const auto& [message, spoil] : faults) {
        level = PlainLevel();
        spoil();
        Open(level);
        board->OnStartTryoutButtonPressed();
        EXPECT_THAT(Complaint(), HasSubstr(message));
        EXPECT_TRUE(board->IsEditModeActive());
    }
}

TEST_F(EditBoardTest, ALinkIntoALoopIsUndoneInTheLevelThatIsTried) {
    Append(ShifterRing({{0, 0, "right"}, {1, 0, "rightOut"}}), "linkToNext");
    Open(level);
    AddZipPath({{2, 2}, {3, 2}, {3, 3}, {2, 3}});
    StartTryout();
    // Tile 1 is the end of the first path, which was linked to the loop drawn after it.
    EXPECT_EQ(board->GetEditLevelData().shifterSpecs[1].extra, "endOfLine");
    EXPECT_EQ(log.Count("auto-unlinked"), 1);

    // A loop that is linked to a loop is both at once.
    EndTryout();
    AddZipPath({{0, 4}, {1, 4}, {1, 5}, {0, 5}});
    board->SetShifterPathLinkToNext(1, true);
    StartTryout();
    EXPECT_TRUE(log.Contains("found looped shifter path 1 linked to next, auto-unlinked"));
    EXPECT_TRUE(log.Contains("found shifter path 1 linked to looped path, auto-unlinked"));
    // The edit data lists two tiles of the first path and then four of the loop, so index 2 + 4 -
    // 1 = 5 is the loop's last tile.
    EXPECT_EQ(board->GetEditLevelData().shifterSpecs[5].extra, "endOfLine");
}

TEST_F(EditBoardTest, ATryoutIsEndingUntilTheEditableBoardStandsAgain) {
    // Looks at the board when the tryout's pieces are taken away.
    struct Probe : Node {
        std::function<void()> onDestroy;
        void OnDestroy() override { onDestroy(); }
    };
    Open(level);
    StartTryout();
    BoardDriver::Settle();
    std::vector<bool> seen;
    // The probe hangs on a piece of the tryout, so it is destroyed with it and reads the flag in
    // the middle of EndTryout, where a check from outside cannot reach.
    board->GetSpotItem({0, 0})->Add<Probe>("probe")->onDestroy = [&] { seen.push_back(board->IsEndLevelInProgress()); };
    EXPECT_FALSE(board->IsEndLevelInProgress());
    EndTryout();
    EXPECT_THAT(seen, ElementsAre(true));
    EXPECT_FALSE(board->IsEndLevelInProgress());
}

TEST_F(EditBoardTest, ATryoutIsTitledWithTheNumberThatSavingGivesTheLevel) {
    for (const char* id : {"first", "second"}) {
        // The ids differ so that the two are stored as two levels, which makes 3 the next free
        // number.
        level.levelId = id;
        BoardDriver::StorePlayerLevel(level);
    }
    const std::tuple<unsigned, bool, std::string> cases[] = {
        {0, false, "level 3"}, // a new level goes after the last
        {1, true, "level 3"},  // and so does a clone
        {2, false, "level 2"}, // an edited level keeps its place
    };
    for (const auto& [number, clone, title] : cases) {
        Open(number, clone);
        StartTryout();
        EXPECT_EQ(OnScreen::TextOf("levelNumberText"), title) << number << (clone ? " cloned" : "");
    }
}

// A maker who names a level "settings" means the word, not the game's button: from the editor through its tryout, the
// home screen and the level's card, the level shows its maker's words in Spanish, and none of them is looked up.
TEST_F(EditBoardTest, APlayersLevelKeepsItsMakersWordsInSpanish) {
    GameManager::SetLanguageCode("es");
    level.title = "settings";
    level.info = "mind the corners, amigo";
    const auto shown = [this](const std::string& text) {
        return std::ranges::any_of(Root().FindAll<Label>(),
                                   [&](const Ref<Label>& label) { return label->IsShown() && label->Text() == text; });
    };
    Open(level);
    EXPECT_EQ(OnScreen::TextOf("levelNameText"), "settings");
    EXPECT_EQ(OnScreen::TextOf("levelInfoText"), "mind the corners, amigo");
    StartTryout();
    EXPECT_TRUE(RunUntil([&] { return shown("settings"); }, 20)) << "the title takes its turn beside the goals";
    EndTryout();

    Save();
    RunFor(2);
    EXPECT_TRUE(shown("settings")) << "on its button at home";
    Tap("#levelButton1");
    EXPECT_TRUE(OnScreen::Has("editLevelButton") && shown("settings")) << "on its card";
    EXPECT_THAT(GameManager::GetLanguageManager().TakeUntranslated(), IsEmpty());
}

TEST_F(EditBoardTest, ANameMustBeShortCleanAndUnused) {
    BoardDriver::StorePlayerLevel(level);
    // Blanks at either end do not count: " x " is one character long, and "plain level " is the
    // name of the stored level.
    const std::pair<std::string, std::string> names[] = {
        {" x ", "between 2 and 35"}, {std::string(36, 'x'), "between 2 and 35"}, {"plain level ", "already used"}};
    level.levelId = "another";
    for (const auto& [name, message] : names) {
        level.title = name;
        Open(level);
        Tap("#saveButton");
        EXPECT_THAT(Complaint(), HasSubstr(message));
    }
    // 35 is the longest name allowed, so it is the info, one character over its 250, that gets
    // refused. A single backspace brings it down to exactly 250, which saves.
    level.title = std::string(35, 'x');
    level.info = std::string(251, 'x');
    Open(level);
    Tap("#saveButton");
    EXPECT_THAT(Complaint(), HasSubstr("no more than 250"));
    driver.PressKey("backspace"); // the field at fault has the focus
    EXPECT_THAT(Save().info, SizeIs(250));
}

TEST_F(EditBoardTest, AFailedWriteKeepsTheEditorOpenForAnotherGo) {
    Open(7); // there is no such level, so it is appended
    {
        // Writes fail for as long as this object lives; the block ends before the second try, so
        // that Save can succeed.
        const FullDisk fullDisk;
        const SoundCapture sounds;
        Tap("#saveButton");
        EXPECT_THAT(sounds.Names(), Contains("buzzer"));
    }
    EXPECT_TRUE(log.Contains("EditBoard.SaveEditLevelData failed"));
    EXPECT_FALSE(IsAtHome());
    EXPECT_EQ(Complaint(), "") << "a buzz, and no words";
    Save();
    EXPECT_EQ(GameManager::GetLevelSuite()->GetLevelCount(), 1);
}

TEST_F(EditBoardTest, SavingASharedLevelStampsItsEditTime) {
    CloudDataManager& cloud = GameManager::GetCloudDataManager();
    // A sync stamp is what makes the level count as shared. The stamps are strings with the year
    // first, so comparing them as text compares their times.
    cloud.SetPlayerLevelSyncTimestamp(level.levelId, "20200101.000000");
    Open(level);
    Save();
    EXPECT_GT(cloud.GetPlayerLevelEditTimestamp(level.levelId), "20200101.000000");
}

TEST_F(EditBoardTest, DropsAreReadAsTheyArePlayed) {
    level.emitterSpecs = {{2, 2, "spawn"}};
    Open(level);
    EXPECT_EQ(Written().emitterSpecs, level.emitterSpecs);

    // A level that lists a drop keeps its list as it is, but one without any gets a drop for each
    // of the six columns.
    level.emitterSpecs.clear();
    Open(level);
    EXPECT_THAT(Written().emitterSpecs, SizeIs(6));
}

TEST_F(EditBoardTest, AWarpFromOffTheBoardIsToldOfAndLeftOut) {
    level.spotSpecs = {{0, 1, "blocker"}};
    // Three cases: (3, 8) lies off the board while its target is on it, which is logged; the
    // second warp is in order and stays; the last is off the board at both ends and goes without a
    // word.
    level.portalSpecs = {{3, 8, 3, 5}, {0, 2, 0, 5}, {9, 9, 9, 7}};
    Open(level);
    EXPECT_TRUE(log.Contains("EditBoard.InitLevel targetPortal 3, 5 not found"));
    EXPECT_FALSE(log.Contains("targetPortal 0, 5"));
    EXPECT_FALSE(log.Contains("targetPortal 9, 7"));
    EXPECT_THAT(Written().portalSpecs, ElementsAre(PortalSpec{0, 2, 0, 5}));
}

TEST_F(EditBoardTest, ADropThatIsNotCustomKeepsItsColorsThroughRebuilds) {
    level.emitterSpecs = {{0, 5, "", "red"}, {1, 5, "", "blue"}, {2, 5}};
    Open(level);
    // The arrows go round standard, custom and off. Column 0 is turned off and so leaves the list,
    // column 1 becomes standard and is written without its color, and the added row moves the
    // drops from row 5 to row 6.
    BoardDriver::Tap({0, 6});
    Tap("#configIncButton"); // off
    BoardDriver::Tap({1, 6});
    Tap("#configDecButton"); // standard
    TapIn("configRowsValuePanel", "valueIncButton");
    EXPECT_THAT(Written().emitterSpecs, ElementsAre(EmitterSpec{1, 6}, EmitterSpec{2, 6}));

    // Back to custom by the opposite arrows, with the drops now one row higher. Red and blue must
    // have outlived both the change and the rebuild of the board.
    BoardDriver::Tap({0, 7});
    Tap("#configDecButton");
    BoardDriver::Tap({1, 7});
    Tap("#configIncButton");
    EXPECT_THAT(Written().emitterSpecs,
                ElementsAre(EmitterSpec{0, 6, "", "red"}, EmitterSpec{1, 6, "", "blue"}, EmitterSpec{2, 6}));
}

TEST_F(EditBoardTest, TheArrowsCommitADropSpotAndTakeItsSpoutAway) {
    Open(level);
    // A drop spot at (2, 3) puts its emitter in the cell below, (2, 2).
    Place({2, 3}, "spotemitter");
    Tap("#customEmitterButton");
    Tap("#symbolRedToggle");
    Tap("#configDecButton");
    EXPECT_FALSE(board->GetSpot(2, 2)->HasEmitter());
    Tap("#configIncButton");
    // Red was the color switched off, so the other five are listed, and they have survived the
    // step away and back.
    EXPECT_EQ(Written().emitterSpecs.back(), (EmitterSpec{2, 2, "", "orange.yellow.green.blue.purple"}));
}

TEST_F(EditBoardTest, APressOutsideEndsCloningFirstAndThenTheSelection) {
    Open(level);
    Place({2, 2}, "spotpassthru");
    PressOn("detailsTitleText");
    EXPECT_TRUE(board->GetSelectedSpot());

    Tap("clone spot");
    SoundCapture sounds;
    // The bottom row refuses a passthru spot, so the copy is turned down with a buzz and cloning
    // goes on.
    BoardDriver::Tap({3, 0});
    EXPECT_THAT(sounds.Names(), ElementsAre("buzzer"));
    PressOn("sceneTitleText");
    EXPECT_EQ(OnScreen::TextOf("cloneButton"), "clone spot");
    PressOn("sceneTitleText");
    RunFor(0.4);
    EXPECT_EQ(OnScreen::TextOf("detailsTitleText"), "details");
    EXPECT_FALSE(OnScreen::CanPress("cloneButton"));

    // Choosing the warp tool ends cloning, so the tap on (3, 3) selects that spot instead of
    // copying onto it, and the passthru spot stays the single one written.
    BoardDriver::Tap({2, 2});
    Tap("#cloneButton");
    Tap("#portalsButton");
    BoardDriver::Tap({3, 3});
    EXPECT_EQ(board->GetSelectedSpot()->GetCell(), (Cell{3, 3}));
    EXPECT_THAT(Written().spotSpecs, SizeIs(1));
}

TEST_F(EditBoardTest, ARecordingTakesOnlyFreeNeighboursAndLeavesNothingWhenCancelled) {
    level.spotSpecs = {{0, 0, "blocker"}};
    Open(level);
    // Traced: (0, 0) is a hole, (1, 0) starts the path, (2, 1) is diagonal to it and skipped, (2,
    // 0) is taken, (1, 0) is already in the path, and (2, 1) now adjoins the end.
    AddZipPath({{0, 0}, {1, 0}, {2, 1}, {2, 0}, {1, 0}, {2, 1}});
    CellList cells;
    for (const ShifterSpec& tile : Written().shifterSpecs)
        cells.push_back(SourceOf(tile));
    EXPECT_THAT(cells, ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{2, 1}));

    AddZipPath({{4, 4}});
    EXPECT_FALSE(board->GetSelectedSpot());

    // Every report of the finger over the board clicks, whether its cell is taken or not.
    Tap("#shifterPathAddButton");
    SoundCapture sounds;
    const auto moveTo = [this](Cell cell, Vec2 offset) {
        Input::PointerMove(Camera::Main().WorldToScreen(board->GetWorldXYFromCR(cell) + offset));
        RunFrame();
    };
    // Four clicks: the press, (1, 3), the same cell 0.3 higher, and (2, 4), which is only
    // diagonal. (-2, 3) lies off the board and stays silent.
    BoardDriver::Press({0, 3});
    BoardDriver::MoveTo({1, 3});
    moveTo({1, 3}, {0, 0.3f});
    BoardDriver::MoveTo({2, 4});
    BoardDriver::MoveTo({-2, 3});
    EXPECT_EQ(sounds.Count("itemClick"), 4);
    board->CancelShifterPathRecording();
    BoardDriver::Release();
    // Three tiles of the first path and the single one at (4, 4); nothing of the cancelled
    // recording.
    EXPECT_THAT(board->FindAll<Shifter>(), SizeIs(4));
}

TEST_F(EditBoardTest, GoalRowsNeverRepeatAGoalAndFollowTheMode) {
    Open(level);
    // A lone goal cannot be deleted, and with two more added the list is full at three.
    EXPECT_FALSE(OnScreen::Has("goalDeleteButton"));
    Tap("#goalAddButton", 2);
    EXPECT_FALSE(OnScreen::Has("goalAddButton"));
    TapIn("goalNameStepper", "decButton"); // back over the other two, and round the end to the menu's last goal
    const std::string lastGoal = GoalMenu().Entries().back().goalFlavor;
    EXPECT_THAT(Written().Goals(),
                ElementsAre(LevelGoalSpec{"score", 1000}, LevelGoalSpec{"zapspots", 1}, LevelGoalSpec{lastGoal, 1}));
    EXPECT_THAT(OnScreen::LoosePictures("editGoalPanelContainer"), IsEmpty())
        << "a row shows its goal's name, its steppers and its delete button, and no picture";
    Tap("#goalDeleteButton");
    EXPECT_TRUE(OnScreen::Has("goalAddButton"));

    // A change of mode drops the goals listed for the new mode's default, and going back gives
    // that mode's default again, not the former list.
    TapIn("gameModeStepper", "incButton");
    EXPECT_TRUE(Written().IsVersus());
    EXPECT_THAT(Written().Goals(), ElementsAre(LevelGoalSpec{"zapspots", 25}));
    EXPECT_EQ(OnScreen::TextOf("gameModeDescText"), "defeat the zapbot");
    TapIn("gameModeStepper", "decButton"); // two modes: either arrow goes to the other
    EXPECT_FALSE(Written().IsVersus());
    EXPECT_THAT(Written().Goals(), ElementsAre(LevelGoalSpec{"score", 50'000}));
    EXPECT_EQ(OnScreen::TextOf("gameModeDescText"), "make matches to reach goals");
}

// Each clear acts only on its own kind of selection, and the default details come back a moment after it.
TEST_F(EditBoardTest, EachClearLeavesAnotherKindOfSelectionAlone) {
    Open(level);
    using Clear = void (EditBoard::*)(bool);
    const struct {
        const char* title;
        std::function<void(EditBoard&)> select;
        Clear clear;
    } kinds[] = {
        {"selected spot details",
         [](EditBoard&) {
             BoardDriver::Tap({2, 2});
         },
         &EditBoard::ClearSelectedSpot},
        {"selected drop details",
         [](EditBoard&) {
             BoardDriver::Tap({1, 6});
         },
         &EditBoard::ClearSelectedEmitter},
        {"warp details", &EditBoard::SetPortalsSelected, &EditBoard::ClearPortalsSelected},
        {"zip details", &EditBoard::SetShiftersSelected, &EditBoard::ClearShiftersSelected},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.title);
        kind.select(*board);
        // The other three clears are called first and must do nothing. The kind's own is told
        // apart by comparing the member pointers and is called after the check.
        for (const auto& other : kinds)
            if (other.clear != kind.clear)
                ((*board).*other.clear)(true);
        // Waits out the moment before the default details return, or a wrong clear would go
        // unnoticed.
        RunFor(0.4);
        EXPECT_EQ(OnScreen::TextOf("detailsTitleText"), kind.title);
        ((*board).*kind.clear)(true);
        RunFor(0.4);
        EXPECT_EQ(OnScreen::TextOf("detailsTitleText"), "details");
        EXPECT_FALSE(board->GetSelectedSpot());
    }
}

// While a tool's mode is on, its face and its pressed colour have changed places; they change back once when it ends,
// however often the screen is told of either.
TEST_F(EditBoardTest, AToolShowsItsModeByExchangingItsColours) {
    Open(level);
    const auto lit = [] {
        // Joins the names of the lit buttons, so two lit at once match none of the expected
        // strings.
        std::string on;
        for (const std::string name : {"portalsButton", "shiftersButton", "cloneButton"}) {
            const auto button = OnScreen::Find(name).As<Button>();
            const bool isOn = button->GetColor() == palette::orange;
            EXPECT_EQ(button->tints.pressed, isOn ? palette::purple : palette::orange) << name;
            EXPECT_TRUE(isOn || button->GetColor() == palette::purple) << name;
            on += isOn ? name : "";
        }
        return on;
    };
    // The steps build on each other. Selecting and clearing a mode twice in a row are among them,
    // as a second exchange would put the colors the wrong way round; the plain tap on (2, 2) gives
    // the clone tool a spot to copy.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[&] { Tap("#portalsButton"); }, "portalsButton"},
        {[&] { board->SetPortalsSelected(); }, "portalsButton"},
        {[&] { Tap("#shiftersButton"); }, "shiftersButton"},
        {[&] { Tap("#shiftersButton"); }, ""},
        {[&] { board->ClearShiftersSelected(true); }, ""},
        {[&] {
             BoardDriver::Tap({2, 2});
         },
         ""},
        {[&] { Tap("#cloneButton"); }, "cloneButton"},
        {[&] {
             BoardDriver::Tap({3, 3});
         },
         "cloneButton"},
        {[&] { PressOn("sceneTitleText"); }, ""},
    };
    for (const auto& [step, on] : steps) {
        step();
        RunFor(0.4);
        EXPECT_EQ(lit(), on);
    }
}

// A level of two goals of which only one is on the menu shows that one, still deletable. Deleting it leaves no goal,
// which the check refuses; a goal added then can be deleted too.
TEST_F(EditBoardTest, TheRowsOfALevelOfSeveralGoalsCanAllBeDeleted) {
    driver.Run("set unlockall 0");
    ExpectProblem("unsupported goal flavor zapgun");
    level.levelGoalSpecs = {{"zapgun", 3}, {"red", 9}};
    Open(level);
    EXPECT_THAT(Written().Goals(), ElementsAre(LevelGoalSpec{"red", 9}));
    // Deleting the last row leaves the list empty instead of bringing back the default, unlike
    // opening a level that has no known goal.
    Tap("#goalDeleteButton");
    EXPECT_THAT(Written().Goals(), IsEmpty());
    EXPECT_FALSE(OnScreen::Has("goalDeleteButton"));
    board->OnStartTryoutButtonPressed();
    EXPECT_EQ(Complaint(), "please specify at least one goal for this level");
    EXPECT_TRUE(board->IsEditModeActive());

    Tap("#goalAddButton");
    EXPECT_THAT(Written().Goals(), ElementsAre(LevelGoalSpec{"score", 50'000}));
    EXPECT_TRUE(OnScreen::Has("goalDeleteButton"));

    level.levelGoalSpecs = {{"zapgun", 3}};
    Open(level);
    EXPECT_FALSE(OnScreen::Has("goalDeleteButton")) << "the default goal of a level with none that is known stays";
}

TEST_F(EditBoardTest, EverythingFitsAtEveryShapeOfWindow) {
    level.boardCols = level.boardRows = 12;
    level.levelGoalSpecs = {{"score", 9'999'000}, {"cornercombobomb", 999}, {"zapseq", 5}};
    level.colorRestrictNames = {"red", "orange", "yellow", "green", "blue"};
    level.colorScramble = true;
    Open(level);
    for (const float width : {1163.0f, 1550.0f, 2035.0f}) {
        Screen::SetSize({width, Screen::canvasHeight});
        RunFrame();
        for (const Cell corner : {Cell{0, 0}, Cell{11, 11}}) {
            BoardDriver::Tap(corner);
            // Opposite corners are tapped to show that both can be reached at this width.
            EXPECT_EQ(board->GetSelectedSpot()->GetCell(), corner);
        }
        EXPECT_EQ(Root().Find("settingsList").As<ScrollView>()->MaxOffset(), 0);
        Tap("#helpButton");
        EXPECT_THAT(driver.ReadScreen().clipped, IsEmpty()) << width;
        Tap("#doneButton");
    }
    // The help was closed each time, so it must not leave the game paused.
    EXPECT_FALSE(GameManager::IsGamePaused());
}

} // namespace
} // namespace flonk
