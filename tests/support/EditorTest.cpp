/*
 * Works the level editor through its own controls and reads the result back from the board. Open
 * comes first, since it finds the board that the other steps use; taps, placements and drags then
 * change the level, and Written, a tryout or Save shows what came of it. Where a step checks its
 * outcome and does not find it, it throws DriverError, which ends the test there.
 */
#include "support/EditorTest.h"

#include "engine/data/Json.h"
#include "engine/draw/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "hub/SceneNames.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {
namespace {

// Climbs from the widget to the root and scrolls every list on the way, so a list inside a list
// works too. A null widget does nothing.
void ScrollTo(const Ref<Widget>& widget) {
    for (Ref<Node> holder = widget; holder; holder = holder->Parent())
        if (const auto list = holder.As<ScrollView>())
            list->SetOffset(list->OffsetOf(*widget));
}

} // namespace

EditorTest::EditorTest() {
    driver.Run("set unlockall 1");
    Settings::SetString("LevelDataSource", levelSources::player); // what the home screen comes back to
}

LevelData EditorTest::PlainLevel() {
    return {.levelId = "plain",
            .boardCols = 6,
            .boardRows = 6,
            .precreateItems = true,
            .levelGoalSpecs = std::vector<LevelGoalSpec>{{"score", 1000}},
            .initMoveCount = 20,
            .title = "plain level"};
}

// The board is looked up again on each opening, because the one from the scene before is no longer
// the one on show.
void EditorTest::Open(unsigned levelNumber, bool clone) {
    BoardDriver::EditPlayerLevel(levelNumber, clone);
    board = Root().Find<EditBoard>();
    RunFor(0.7);
}

void EditorTest::Open(const LevelData& level) {
    Open(BoardDriver::StorePlayerLevel(level));
}

// The scroll is repeated before each tap, but the wait comes once, after the last.
void EditorTest::Tap(const std::string& target, int times) {
    for (int tap = 0; tap < times; ++tap) {
        if (target.starts_with('#'))
            ScrollTo(OnScreen::Find(target.substr(1)));
        driver.Tap(target);
    }
    RunFor(0.35);
}

// Holder and control are looked up again for each tap, in case the tap before rebuilt the panel.
void EditorTest::TapIn(const std::string& holder, const std::string& name, int times) {
    for (int tap = 0; tap < times; ++tap) {
        const Ref<Widget> around = OnScreen::Find(holder);
        if (!around)
            throw DriverError("not on the screen: " + holder);
        TapWidget(around->FindIf([&](Node& node) { return node.Name() == name && node.IsShown(); }).As<Widget>());
    }
}

void EditorTest::TapWidget(Ref<Widget> widget) {
    if (!widget)
        throw DriverError("no such control is shown");
    // Scroll before working out the pixel: the bounds move with the list.
    ScrollTo(widget);
    driver.Press(Screen::CanvasToPixels().Apply(widget->CanvasBounds().Center()));
    driver.Release();
}

// Presses nothing if the cell already has the flavour. Otherwise it checks after each press and
// gives up after 30.
void EditorTest::Place(Cell cell, const std::string& configFlavor) {
    BoardDriver::Tap(cell);
    for (int step = 0; board->GetSpotConfig(cell).configFlavor != configFlavor; ++step) {
        if (step == 30)
            throw DriverError(configFlavor + " is not offered");
        TapIn("configSpotPanel", "configIncButton");
    }
}

// The list must not be empty, as the press lands on its first cell.
void EditorTest::DragThrough(const CellList& cells) {
    BoardDriver::Press(cells.front());
    for (const Cell cell : cells)
        BoardDriver::MoveTo(cell);
    BoardDriver::Release();
}

// Both taps land one row outside the cells given: source {2, 0} is tapped at {2, -1}, and target
// {4, 5} at {4, 6}.
void EditorTest::AddWarp(Cell source, Cell target) {
    if (!OnScreen::Has("configPortalsPanel"))
        Tap("#portalsButton");
    Tap("#portalAddButton");
    BoardDriver::Tap(source - Cell{0, 1});
    RunFor(0.2);
    BoardDriver::Tap(target + Cell{0, 1});
}

void EditorTest::AddZipPath(const CellList& cells) {
    if (!OnScreen::Has("configShiftersPanel"))
        Tap("#shiftersButton");
    Tap("#shifterPathAddButton");
    DragThrough(cells);
}

LevelData EditorTest::Written() {
    board->UpdateEditLevelData();
    return board->GetEditLevelData();
}

std::string EditorTest::Complaint() {
    return OnScreen::Has("validationMessagePanel") ? OnScreen::TextOf("validationMessagePanel") : "";
}

void EditorTest::StartTryout() {
    driver.Tap("#tryoutButton");
    if (!board->IsTryoutModeActive())
        throw DriverError("the tryout was refused: " + Complaint());
}

void EditorTest::EndTryout() {
    driver.Tap("#doneButton");
    if (!RunUntil([this] { return board->IsEditModeActive(); }))
        throw DriverError("the tryout did not end");
}

bool EditorTest::IsAtHome() {
    return Scene::Current().Name() == sceneNames::home;
}

// The id is read before the press, while the editor's board is still there. A complaint is looked
// for first, so a refused level fails at once instead of after the wait for home.
LevelData EditorTest::Save() {
    const std::string levelId = board->GetEditLevelData().levelId;
    driver.Tap("#saveButton");
    if (!Complaint().empty() || !RunUntil(IsAtHome, 10))
        throw DriverError("the level was refused: " + Complaint());
    GameManager::SetLevelDataSource(levelSources::player); // home opens the source that was last chosen there
    return *GameManager::GetLevelSuite()->GetLevelDataById(levelId);
}

// Open stores the level once more before editing it; the two are then compared as JSON text.
LevelData EditorTest::SaveAndReopen() {
    const LevelData saved = Save();
    Open(saved);
    EXPECT_EQ(ToJson(Written()), ToJson(saved));
    return saved;
}

} // namespace flonk
