/*
 * Connects the editor's settings, goals, details and tool buttons with the board. ShowSettings and
 * ShowGameModeAndGoals copy a level into the widgets, and WriteSettings copies title, info, colors
 * and goals back. The details area follows one field, details: ShowDetails sets it, ClearDetails
 * closes the panel it names, and ShowTools derives the buttons from it and from the clone guide.
 * To switch panels, call ClearDetails first, because ShowDetails does not close what was open.
 */
#include "editor/screen/EditLevelUI.h"

#include "editor/EditBoard.h"
#include "editor/screen/ColorRestrictScrambleUI.h"
#include "editor/screen/EditAbortUI.h"
#include "editor/screen/EditGoalListUI.h"
#include "editor/screen/EditHelpUI.h"
#include "editor/screen/ModeButton.h"
#include "editor_panels/ConfigColorRestrictScrambleUI.h"
#include "editor_panels/ConfigSpotUI.h"
#include "editor_panels/drops/ConfigEmitterUI.h"
#include "editor_panels/paths/ConfigPortalsUI.h"
#include "editor_panels/paths/ConfigShiftersUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

const char* TitleOf(EditLevelUI::Details details) {
    using enum EditLevelUI::Details;
    return details == Spot       ? "selected spot details"
           : details == Drop     ? "selected drop details"
           : details == Warps    ? "warp details"
           : details == ZipPaths ? "zip details"
                                 : "details";
}

} // namespace

void EditLevelUI::SetSceneTitle(const std::string& english) {
    SetLocalizedText(sceneTitleText, english);
}

// OnLevelNameValueChanged writes its cleaned text back through here, so the field must not report
// this change as typing.
void EditLevelUI::SetLevelName(const std::string& levelName) {
    levelNameText->SetTextSilently(levelName);
}

void EditLevelUI::SetLevelInfo(const std::string& levelInfo) {
    levelInfoText->SetTextSilently(levelInfo);
}

std::string EditLevelUI::GetLevelName() const {
    return levelNameText->Text();
}

std::string EditLevelUI::GetLevelInfo() const {
    return levelInfoText->Text();
}

void EditLevelUI::SetLevelCols(int cols) {
    configColsValuePanel->SetValue(cols);
}

void EditLevelUI::SetLevelRows(int rows) {
    configRowsValuePanel->SetValue(rows);
}

void EditLevelUI::SetLevelMoves(int moves) {
    configMovesValuePanel->SetValue(moves);
}

int EditLevelUI::GetLevelCols() const {
    return configColsValuePanel->GetValue();
}

int EditLevelUI::GetLevelRows() const {
    return configRowsValuePanel->GetValue();
}

int EditLevelUI::GetLevelMoves() const {
    return configMovesValuePanel->GetValue();
}

void EditLevelUI::SetPrecreateItems(bool precreateItems) {
    precreateItemsToggle->SetOnSilently(precreateItems);
    ShowPrecreateItemsInfo();
}

void EditLevelUI::SetGameMode(const std::string& gameMode) {
    // Any mode other than versus, an empty one too, is shown as normal.
    const bool isVersus = gameMode == "versus";
    SetLocalizedText(gameModeValueText, isVersus ? "versus" : "normal");
    SetLocalizedText(gameModeDescText, isVersus ? "defeat the zapbot" : "make matches to reach goals");
}

void EditLevelUI::SelectLevelName() {
    settingsList->GlideTo(0);
    levelNameText->Focus();
}

void EditLevelUI::SelectLevelInfo() {
    settingsList->GlideTo(0);
    levelInfoText->Focus();
}

void EditLevelUI::ShowSettings(const LevelData& level) {
    SetLevelName(level.title);
    SetLevelInfo(level.info);
    SetLevelCols(static_cast<int>(level.boardCols));
    SetLevelRows(static_cast<int>(level.boardRows));
    SetLevelMoves(static_cast<int>(level.initMoveCount));
    SetPrecreateItems(level.precreateItems);
    configColorScrambleRestrictPanel->SetColorRestrictNames(level.colorRestrictNames);
    configColorScrambleRestrictPanel->SetColorScramble(level.colorScramble);
    // Reads the colors back from the panel, so it has to follow the two setters before it.
    ShowColorSummary();
}

void EditLevelUI::ShowGameModeAndGoals(const LevelData& level) {
    SetGameMode(level.gameMode);
    editGoalPanelContainer->ResetLevelGoalUI(level);
}

// Leaves the board size, moves, precreate flag and mode of the level as they are.
void EditLevelUI::WriteSettings(LevelData& level) {
    level.title = Utils::SanitizeInput(GetLevelName(), false);
    level.info = Utils::SanitizeInput(GetLevelInfo(), false);
    // The cleaned texts go back into the fields, so what is on view matches what is stored.
    SetLevelName(level.title);
    SetLevelInfo(level.info);

    level.colorRestrictNames = configColorScrambleRestrictPanel->GetColorRestrictNames();
    // The full set of base colors is stored as an empty list, which stands for no restriction.
    if (level.colorRestrictNames == Board::GetBaseItemColors())
        level.colorRestrictNames.clear();
    level.colorScramble = configColorScrambleRestrictPanel->GetColorScramble();

    // Replaces the old goals with an empty list; with no rows the level still has a list, but
    // nothing in it.
    std::vector<LevelGoalSpec>& goals = level.levelGoalSpecs.emplace();
    // A flavor goes in once, with the count of its first row: score 50000 followed by score 1000
    // keeps 50000.
    for (const LevelGoalSpec& goal : GetGoalRows())
        if (std::ranges::count(goals, goal.flavor, &LevelGoalSpec::flavor) == 0)
            goals.push_back(goal);
}

std::vector<LevelGoalSpec> EditLevelUI::GetGoalRows() const {
    return editGoalPanelContainer->GetGoals();
}

void EditLevelUI::ShowPrecreateItemsInfo() {
    SetLocalizedText(precreateItemsInfoText,
                     precreateItemsToggle->IsOn() ? "the board starts out full" : "items drop in at the start");
}

void EditLevelUI::ShowColorSummary() {
    colorRestrictScramblePanel->SetColorRestrictScramble(configColorScrambleRestrictPanel->GetColorRestrictNames(),
                                                         configColorScrambleRestrictPanel->GetColorScramble());
}

void EditLevelUI::ShowDetails(Details newDetails) {
    // A restore still waiting from ClearDetails would otherwise set details back to None under the
    // new panel, say when a drop is picked right after a spot was closed.
    CancelCalls("RestoreDefaultDetails");
    details = newDetails;
    SetLocalizedText(detailsTitleText, TitleOf(details));
    detailsInfoPanel->SetActive(details == Details::None);
    ShowTools();
}

void EditLevelUI::ClearDetails(bool alsoRestoreDefaultDetails) {
    // Cleared before any DeInit, so a call that comes back in from there finds None and returns.
    const Details closed = std::exchange(details, Details::None);
    if (closed == Details::None)
        return;
    // The last branch takes whatever is left, so a new kind of details needs a branch of its own
    // before it.
    if (closed == Details::Spot)
        configSpotUI->DeInit();
    else if (closed == Details::Drop)
        configEmitterUI->DeInit();
    else if (closed == Details::Warps)
        configPortalsUI->DeInit();
    else
        configShiftersUI->DeInit();
    detailsList->SetOffset(0);
    ShowTools();
    if (alsoRestoreDefaultDetails)
        CallAfter("RestoreDefaultDetails", restoreDefaultDetailsDeltaTime, [this] { ShowDetails(Details::None); });
}

void EditLevelUI::ShowCloning(bool isCloning) {
    // ShowTools takes the guide's active state as the sign of cloning, so it is set before that
    // call.
    cloneGuidePanel->SetActive(isCloning);
    helpButton->SetActive(!isCloning);
    SetLocalizedText(cloneGuideText,
                     details == Details::Spot
                         ? "click the spots to clone into,\nthen click outside the board\nwhen you're done cloning"
                         : "click the drops to clone into,\nthen click outside the board\nwhen you're done cloning");
    ShowTools();
}

void EditLevelUI::ShowTools() {
    const bool isCloning = cloneGuidePanel->IsActive();
    portalsButton->SetOn(details == Details::Warps);
    shiftersButton->SetOn(details == Details::ZipPaths);
    cloneButton->SetOn(isCloning);

    // Only spots and drops can be cloned. With a spot the button reads "clone spot" or "cloning
    // spot"; with warps, zip paths or nothing selected the subject is empty and the button can't
    // be pressed.
    const std::string subject = details == Details::Spot ? " spot" : details == Details::Drop ? " drop" : "";
    cloneButton->SetInteractable(!subject.empty());
    SetLocalizedText(cloneButton->TitleText(), (isCloning ? "cloning" : "clone") + subject);
}

void EditLevelUI::OnLevelNameValueChanged(const std::string& text) {
    if (const std::string clean = Utils::SanitizeInput(text, true); clean != text)
        SetLevelName(clean);
}

void EditLevelUI::PrecreateItemsToggleChanged(bool precreateItems) {
    ShowPrecreateItemsInfo();
    editBoard->OnPrecreateItemsToggle(precreateItems);
}

void EditLevelUI::HelpButtonPressed() {
    // The modal ends this pause itself when it closes, so nothing in this class resumes the game.
    GameManager::PauseGame(false);
    helpCanvas->SetActive(true);
}

void EditLevelUI::DiscardButtonPressed() {
    // Brings the edited level up to date first, so that AnyUserChanges also counts what was still
    // only in the widgets.
    editBoard->UpdateEditLevelData();
    if (!editBoard->AnyUserChanges())
        return editBoard->DiscardAndExit();
    GameManager::PauseGame(false);
    confirmDiscardCanvas->SetActive(true);
}

} // namespace flonk
