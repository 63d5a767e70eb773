#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/Canvas.h"

namespace flonk {

class Board;
class Dropdown;
class Toggle;

// Above the board: four lights that show what it is busy with, and the choice of a test bot. With the plan switched
// on, the choice is made again a second into every level that follows. The choice stays as it was made, also once
// the bot has stopped.
class LevelDebugUI : public Canvas {
public:
    LevelDebugUI(Ref<Board> board, VoidDelegate openLevelDevUI);

    void OnShown() override;
    void OnHidden() override;

    // Chooses "none", which stops a running bot.
    void ClearTestBot();
    bool GetCanSwapWithoutMatch() const;
    bool GetRunTestBotMasterPlan() const;

    // Told the dropdown's value: 0 for none, else the bot's index plus 1.
    ListenerList<int> testBotChangedListeners;

private:
    void AddLight(Ref<Widget> parent, const std::string& activity, Color color, ListenerList<bool>& stateListeners);
    void ActivateTestBotMasterPlan();
    void TestBotDropdownChanged(int value);
    void RunTestBotMasterPlanToggleChanged(bool isOn);

    Ref<Board> board;
    Ref<Widget> panel;
    Ref<Toggle> canSwapWithoutMatchToggle;
    Ref<Toggle> runTestBotMasterPlanToggle;
    Ref<Dropdown> testBotDropdown;
};

} // namespace flonk
