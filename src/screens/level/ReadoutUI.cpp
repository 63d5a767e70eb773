/*
 * Passes the values it is given on to the panels that show them, and raises an event when the done
 * button is pressed. Goal panels are made on demand and kept in two maps by goal flavour, one for
 * plain and one for versus goals, where the update methods find them. versusZapbotPanel names the
 * zapbot panel in use, either the one built with the versus panel or one inside a score goal's
 * panel. InitVersusReadouts must run before AddVersusGoal, which hands on the zapbot colour set
 * there.
 */
#include "screens/level/ReadoutUI.h"

#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSource.h"
#include "kit/GlossButton.h"
#include "screens/cards/cloud/CloudInfoPanel.h"
#include "screens/level/bonus/BonusGoalUI.h"
#include "screens/level/readouts/GoalPanelUI.h"
#include "screens/level/readouts/GoalVersusPanelUI.h"
#include "screens/level/readouts/MovesBar.h"
#include "screens/level/readouts/ScorePanel.h"
#include "screens/level/readouts/TitleButton.h"
#include "screens/level/readouts/ZapbotPanelUI.h"

namespace flonk {
namespace {

constexpr Color playerActiveColor = palette::sky;
constexpr Color versusTurnInactiveColor = Color::Gray(0.4f);

// The try-out's done button reads the same in every language.
constexpr char doneText[] = "done";
constexpr char waitText[] = "wait for it...";

// An unknown flavour is logged and gives null, so callers test the result and the update is
// dropped.
template <class Panel>
Ref<Panel> FindPanel(const std::map<std::string, Ref<Panel>>& panels, const std::string& goalFlavor) {
    const auto found = panels.find(goalFlavor);
    if (found != panels.end())
        return found->second;
    Log("ReadoutUI has no panel for goal {}, update skipped", goalFlavor);
    return nullptr;
}

// None for a flavour that has its panel already.
template <class Panel, class... Args>
Ref<Panel> AddPanel(std::map<std::string, Ref<Panel>>& panels, Widget& list, const std::string& goalFlavor,
                    const Args&... args) {
    // The panel that exists stays as it is, with its present values, and the caller gets null so
    // that it does not set it up again.
    if (panels.contains(goalFlavor)) {
        Log("ReadoutUI already has a panel for goal {}, skipped", goalFlavor);
        return nullptr;
    }
    // ClearGoals hides the list, so a new panel has to show it again.
    list.SetActive(true);
    return panels[goalFlavor] = list.Add<Panel>(goalFlavor + "GoalPanel", args...);
}

} // namespace

void ReadoutUI::OnShown() {
    scorePanel->HideScoreBar();
    // Only a tryout has this button. Its text and its response to presses are restored here
    // because DoneButtonPressed changes both.
    if (doneButton) {
        doneButton->TitleText()->SetText(doneText);
        doneButton->SetInteractable(true);
    }
}

void ReadoutUI::DoneButtonPressed() {
    doneButton->TitleText()->SetText(waitText);
    // Disabled before the listeners run, so a second press cannot raise the event again until
    // OnShown enables the button.
    doneButton->SetInteractable(false);
    doneButtonListeners.Notify();
}

void ReadoutUI::UpdateLevelTitle(unsigned levelNumber, const std::string& levelTitle, const std::string& goalsDesc,
                                 const std::string& dataSourceDesc, bool enableTitleRichText) {
    titleButton->Init(levelNumber, levelTitle, goalsDesc, dataSourceDesc, enableTitleRichText);
    titleButton->SetActive(true);
}

void ReadoutUI::UpdateHoverInfo(const std::string& info) {
    // The text is built with the powerup panel, which a tryout does not have.
    if (hoverInfoText)
        hoverInfoText->SetText(info);
}

void ReadoutUI::InitMoves(unsigned initMoveCount) {
    UpdateMoves(initMoveCount);
    movesBar->Init(initMoveCount);
}

void ReadoutUI::UpdateMoves(unsigned moveCount) {
    movesText->SetText(std::to_string(moveCount));
    movesBar->UpdateRemainingMoves(moveCount);
}

void ReadoutUI::UpdateMovesUsed(const std::string& text) {
    movesUsedText->SetText(text);
    movesUsedText->SetActive(true);
}

void ReadoutUI::InitScoreBar(unsigned targetScore) {
    scorePanel->InitScoreBar(targetScore, soundAudioSource);
}

void ReadoutUI::UpdateScore(unsigned score) {
    scorePanel->UpdateScore(score);
}

void ReadoutUI::ClearGoals() {
    goalList->DestroyChildren();
    goalList->SetActive(false);
    // Both maps are emptied together with the list, or they would keep entries for destroyed
    // panels and AddPanel would refuse the same flavours for the next goals.
    goalPanelMap.clear();
    versusGoalPanelMap.clear();
    // A zapbot panel inside a score goal's panel goes with the list. The original one lies in
    // versusPanel and outlives it.
    versusZapbotPanel = origVersusZapbotPanel;
    bonusGoalPanel->SetActive(false);
}

void ReadoutUI::AddGoal(const std::string& goalFlavor, const std::string& goalTitle, unsigned goalTargetValue) {
    if (const auto panel = AddPanel(goalPanelMap, *goalList, goalFlavor)) {
        panel->Init(goalTitle, goalTargetValue, 0);
        panel->SetSoundAudioSource(soundAudioSource);
    }
}

void ReadoutUI::UpdateGoalValue(const std::string& goalFlavor, unsigned newValue) {
    if (const auto panel = FindPanel(goalPanelMap, goalFlavor))
        panel->UpdateValue(newValue);
}

void ReadoutUI::InitVersusReadouts() {
    const std::string skill = GameManager::GetZapbotSkillLevel();
    // The skill becomes part of the text to look up, so each skill level needs a translation of
    // the whole phrase.
    versusSkillLevelTitleText->SetText(Localize("versus: " + skill + " zapbot"));
    zapbotActiveColor = GameManager::GetZapbotSkillLevelColor(skill);
    versusPanel->SetActive(true);
    // The colour must be set by now, since the indicator uses it. The readouts start on the
    // player's turn.
    UpdateVersusTurnIndicator(false);
}

void ReadoutUI::DeInitVersusReadouts() {
    versusPanel->SetActive(false);
    // Hides the zapbot panel in use before the pointer goes back to the original. In the other
    // order, one inside a score goal's panel would stay visible.
    versusZapbotPanel->SetActive(false);
    scorePanel->SetActive(true);
    versusZapbotPanel = origVersusZapbotPanel;
}

// A race for points shows both scores in its goal's panel, and the zapbot moves there too.
void ReadoutUI::AddVersusGoal(const std::string& goalFlavor, const std::string& goalTitle, unsigned goalTargetValue,
                              const std::string& nameSuffix) {
    const auto panel = AddPanel(versusGoalPanelMap, *goalList, goalFlavor);
    // Null means that the flavour has a panel already, which keeps its values and its zapbot
    // panel.
    if (!panel)
        return;
    panel->Init(goalFlavor, goalTitle, goalTargetValue, zapbotActiveColor, nameSuffix);
    panel->SetSoundAudioSource(soundAudioSource);
    if (goalFlavor == "score") {
        // The goal's panel takes over the score, so the usual score panel is hidden until
        // DeInitVersusReadouts shows it again. From here on, turn changes go to the new zapbot
        // panel.
        scorePanel->SetActive(false);
        versusZapbotPanel = panel->AddHidden<ZapbotPanelUI>("versusZapbotPanel");
    }
}

void ReadoutUI::UpdateVersusPlayerGoalValue(const std::string& goalFlavor, unsigned newValue) {
    if (const auto panel = FindPanel(versusGoalPanelMap, goalFlavor))
        panel->UpdatePlayerValue(newValue);
}

void ReadoutUI::UpdateVersusOpponentGoalValue(const std::string& goalFlavor, unsigned newValue) {
    if (const auto panel = FindPanel(versusGoalPanelMap, goalFlavor))
        panel->UpdateOpponentValue(newValue);
}

void ReadoutUI::UpdateVersusTurnIndicator(bool isOpponentTurn) {
    // One text has its side's colour and the other is grey, so the two must change together.
    versusPlayerTurnIndicatorText->SetColor(isOpponentTurn ? versusTurnInactiveColor : playerActiveColor);
    versusOpponentTurnIndicatorText->SetColor(isOpponentTurn ? zapbotActiveColor : versusTurnInactiveColor);
    versusZapbotPanel->UpdateZapbotTurnIndicator(isOpponentTurn, zapbotActiveColor);
}

void ReadoutUI::InitBonusGoal(const std::string& bonusGoalName, const std::string& bonusGoalConfig) {
    bonusGoalPanel->SetActive(true);
    bonusGoalPanel->Init(bonusGoalName, bonusGoalConfig, soundAudioSource);
}

bool ReadoutUI::IsBonusGoalReached() const {
    // The panel outlives its goal: ClearGoals just hides it. Testing that it is active keeps a
    // goal from an earlier level from counting.
    return bonusGoalPanel->IsActive() && bonusGoalPanel->IsBonusGoalReached();
}

void ReadoutUI::InitCloudInfo(const std::string& levelId) {
    if (GameManager::GetLevelDataSource() != levelSources::cloud)
        return;
    // Made for the first shared level and given a new level id for later ones. The listener is
    // added just once, so one press of the flag button raises the event once.
    if (!cloudInfoPanel) {
        cloudInfoPanel = goalPanelContainer->AddHidden<CloudInfoPanel>("cloudInfoPanel");
        // Moves the panel from the end of the column to the place right after the title button.
        cloudInfoPanel->SetSiblingIndex(titleButton->SiblingIndex() + 1);
        cloudInfoPanel->flagButtonListeners.Add(Raise(flagLevelButtonListeners));
    }
    cloudInfoPanel->Init(levelId, soundAudioSource);
}

void ReadoutUI::NotifyLevelFlagged() {
    if (cloudInfoPanel)
        cloudInfoPanel->NotifyLevelFlagged();
}

} // namespace flonk
