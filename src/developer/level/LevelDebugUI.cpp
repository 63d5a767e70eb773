/*
 * Builds a strip with activity lights, a bot dropdown and two switches, and carries the chosen bot
 * from level to level. The choice is kept in a variable outside the class, since each level makes
 * a new strip; the dropdown and toggle handlers write it and the next constructor reads it. While
 * shown, the strip reserves the top of the board's canvas.
 */
#include "developer/level/LevelDebugUI.h"

#include "board/Board.h"
#include "developer/DevKit.h"
#include "engine/base/Reset.h"
#include "engine/draw/Screen.h"
#include "sim/bots/TestBotDirector.h"

namespace flonk {
namespace {

// A dropdown value; above 0 it means that the plan is on.
int savedTestBotMasterPlan = 0;
const OnReset forgetPlan([] { savedTestBotMasterPlan = 0; });

std::vector<std::string> BotChoices() {
    // "none" takes place 0, which moves each bot one place up from its own index.
    std::vector<std::string> choices{"none"};
    for (const auto& bot : TestBot::MakeAll())
        choices.push_back(bot->botName);
    return choices;
}

} // namespace

LevelDebugUI::LevelDebugUI(Ref<Board> levelBoard, VoidDelegate openLevelDevUI) : board(levelBoard) {
    // A low strip along the top, between the side panels, where it hides none of the level's readouts, its tip or
    // their buttons. The board keeps out of it while it is shown.
    const auto strip =
        Ui<Widget>(this).Panel("levelDebugPanel").Tint(palette::card).AsColumn(6).Pad(12, 6).Pin({0.5f, 1}, {0, -4});
    strip->blocksPointer = true;
    panel = strip;
    const auto top = strip.Row(8);
    const auto lights = top.Row(6);
    AddLight(lights, "cascade", palette::blue, board->cascadeStateListeners);
    AddLight(lights, "move", palette::green, board->moveStateListeners);
    AddLight(lights, "zap", palette::red, board->zapStateListeners);
    AddLight(lights, "delay", palette::orange, board->delayedZapStateListeners);
    dev::Button(top, "levelDevButton", "rating and stats", {this, std::move(openLevelDevUI)}).Height(40);

    const auto bottom = strip.Row(12);
    testBotDropdown = bottom.Dropdown("testBotDropdown", BotChoices())
                          .Width(170)
                          .OnChange(this, &LevelDebugUI::TestBotDropdownChanged);
    runTestBotMasterPlanToggle = dev::Row(bottom, "keep the bot")
                                     .Switch("runTestBotMasterPlanToggle")
                                     .OnChange(this, &LevelDebugUI::RunTestBotMasterPlanToggleChanged);
    canSwapWithoutMatchToggle = dev::Row(bottom, "free swaps").Switch("canSwapWithoutMatchToggle");

    if (GetRunTestBotMasterPlan())
        CallAfter("ActivateTestBotMasterPlan", 1, [this] { ActivateTestBotMasterPlan(); });
}

void LevelDebugUI::OnShown() {
    // Canvas y is 0 at the middle, so this is the distance from the top edge to the strip's lower
    // edge: with a height of 1080 and min.y at 440, 540 - 440 = 100 is reserved.
    if (board)
        board->ReserveTopOfCanvas(Screen::canvasHeight / 2 - panel->CanvasBounds().min.y);
}

void LevelDebugUI::OnHidden() {
    if (board)
        board->ReserveTopOfCanvas(0);
}

void LevelDebugUI::AddLight(Ref<Widget> parent, const std::string& activity, Color color,
                            ListenerList<bool>& stateListeners) {
    const auto socket = Ui(parent).Stack().Size(100, 34);
    const Ref<Widget> light = socket.Panel(activity + "LightPanel").Tint(color).Fill().Hidden();
    socket.Caption("captionText")->SetText(activity);
    // The light itself is the listener, so the activity's bool shows or hides it while the caption
    // stays.
    stateListeners.Add({light, &Node::SetActive});
}

void LevelDebugUI::ActivateTestBotMasterPlan() {
    // The dropdown must be set before the toggle. With 3 saved, the dropdown's handler picks the
    // bot but saves 0, as the toggle is still off; the toggle's handler then saves 3 again. The
    // other way round, the toggle would save the dropdown's 0 and the plan would be lost.
    testBotDropdown->SetValue(savedTestBotMasterPlan);
    runTestBotMasterPlanToggle->SetOn(true);
}

void LevelDebugUI::TestBotDropdownChanged(int value) {
    savedTestBotMasterPlan = runTestBotMasterPlanToggle->IsOn() ? value : 0;
    // Undoes the shift made by "none": 3 becomes bot 2, and 0 becomes -1 for no bot.
    if (board)
        TestBotDirector::Of(*board)->SetBotIndex(value - 1);
    testBotChangedListeners.Notify(value);
}

void LevelDebugUI::RunTestBotMasterPlanToggleChanged(bool isOn) {
    savedTestBotMasterPlan = isOn ? testBotDropdown->Value() : 0;
}

void LevelDebugUI::ClearTestBot() {
    // This passes through the dropdown's handler, so it also ends a plan kept for later levels.
    testBotDropdown->SetValue(0);
}

bool LevelDebugUI::GetCanSwapWithoutMatch() const {
    return canSwapWithoutMatchToggle->IsOn();
}

bool LevelDebugUI::GetRunTestBotMasterPlan() const {
    return savedTestBotMasterPlan > 0;
}

} // namespace flonk
