#pragma once

#include "driver/BoardCommands.h"
#include "driver/Driver.h"
#include "editor/EditBoard.h"
#include "hub/levels/LevelData.h"
#include "support/GameTest.h"
#include "support/OnScreen.h"

namespace flonk {

// The editor's scene and a driver, with everything unlocked. Cells are tapped with BoardDriver::Tap; the row above the
// board holds the drops and the warps' targets, and row -1 their sources.
class EditorTest : public GameTest {
protected:
    EditorTest();

    // A 6 x 6 level with a score goal and nothing on it.
    static LevelData PlainLevel();

    // Number 0 is a new level.
    void Open(unsigned levelNumber = 0, bool clone = false);
    void Open(const LevelData& level);

    // As the driver's; it scrolls to a "#name" that is out of sight, and waits for whatever the tap sets going.
    void Tap(const std::string& target, int times = 1);

    // Taps the widget of that name inside the last shown one called `holder`.
    void TapIn(const std::string& holder, const std::string& name, int times = 1);

    // Selects the cell, and steps it to that entry of the spot menu.
    void Place(Cell cell, const std::string& configFlavor);
    void DragThrough(const CellList& cells);

    // These open their list, unless it is open, and leave it so.
    void AddWarp(Cell source, Cell target);
    void AddZipPath(const CellList& cells);

    // The level as it would be saved now.
    LevelData Written();

    // The complaint on the screen, or "" for none.
    static std::string Complaint();

    void StartTryout();
    void EndTryout();

    // Presses save, waits for the home screen, and gives the level as it was stored.
    LevelData Save();

    // Saves, opens the level again, and expects it to be unchanged by that.
    LevelData SaveAndReopen();

    static bool IsAtHome();

    Driver driver;
    Ref<EditBoard> board;

private:
    void TapWidget(Ref<Widget> widget);
};

} // namespace flonk
