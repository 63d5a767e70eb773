// What the home screen's buttons do, and the ways out of the scene.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/levels/LevelSource.h"
#include "hub/levels/LevelSuite.h"
#include "screens/cards/CopyrightUI.h"
#include "screens/cards/HelpUI.h"
#include "screens/home/HomeAudio.h"
#include "screens/home/HomeUI.h"
#include "screens/home/LevelColumn.h"
#include "screens/home/LivesReadout.h"
#include "screens/settings/SettingsUI.h"

namespace flonk {

void HomeUI::CancelAutoClick() {
    levelColumn->CancelAutoClick();
}

// Gate for a button that opens a panel. While another modal panel is up it returns false and
// leaves the pending auto click alone, so a caller must do nothing more on false.
bool HomeUI::BeginAction() {
    if (AnyModalPanelActive())
        return false;
    CancelAutoClick();
    return true;
}

// Level number 0 stands for the end of a chapter, except among the player's own levels, where it
// goes straight to the editor and opens no card. The scroll position is saved first because both
// ways leave or cover the column.
void HomeUI::LevelDetailsButtonPressed(unsigned levelNumber, LevelCompletionSpec completion, Ref<LevelButton> button) {
    if (AnyModalPanelActive())
        return;
    levelColumn->CancelAutoScrollClickLevelButton();
    levelColumn->SaveLevelPackScrollPos();
    if (levelNumber == 0 && GameManager::GetLevelDataSource() == levelSources::player)
        TransitionToBeginEditLevel(0, false);
    else
        OpenLevelDetails(levelNumber, completion, button);
}

// The cards reach this through LevelActionHandler, and it does not ask AnyModalPanelActive as the
// column's own buttons do. An action word that is not listed here does nothing.
void HomeUI::LevelActionButtonPressed(unsigned levelNumber, const std::string& action) {
    CancelAutoClick();
    if (action == "play") {
        // With no lives left and lives not unlimited, the press ends here and no scene transition
        // begins.
        if (LivesReadout::AreLivesUnlimited() || GameManager::GetLives() > 0)
            TransitionToBeginLevelTry(levelNumber);
    } else if (action == "edit" || action == "clone" || action == "delete4realz" || action == "delete") {
        ActOnOwnLevel(levelNumber, action);
    }
}

void HomeUI::ActOnOwnLevel(unsigned levelNumber, const std::string& action) {
    if (GameManager::GetLevelDataSource() != levelSources::player) {
        Log("HomeUI.LevelActionButtonPressed {} not allowed on non-player level, ignored", action);
    } else if (action == "edit" || action == "clone") {
        TransitionToBeginEditLevel(levelNumber, action == "clone");
    } else if (action == "delete") {
        // Nothing is deleted yet. The confirmation card gets the same action handler, and
        // "delete4realz" is the word that deletes.
        ConfirmDeleteLevel(levelNumber);
    } else if (action == "delete4realz") {
        // Level numbers start at 1 and the suite's index at 0, so level 3 is deleted as index 2.
        // The cast comes before the subtraction to keep the arithmetic signed.
        GameManager::GetLevelSuite()->DeleteLevelData(static_cast<int>(levelNumber) - 1);
        RefreshLevels();
    }
}

void HomeUI::TitleButtonPressed() {
    if (PlayTitleSound())
        CopyrightButtonPressed();
}

void HomeUI::LivesButtonPressed() {
    CancelAutoClick();
    if (!GameManager::IsInfiniTriesEnabled() && LivesReadout::IsSourceFree())
        PlayTitleSound();
}

// True for the rare one.
bool HomeUI::PlayTitleSound() {
    // A draw of 14 plays "fl", 16 plays "flonk", and 15 alone plays "flonkUltra" and returns true.
    constexpr int rareDraw = 15;
    const int draw = Random::Int(1, 2 * rareDraw);
    PlaySound(draw < rareDraw ? "fl" : draw > rareDraw ? "flonk" : "flonkUltra");
    return draw == rareDraw;
}

void HomeUI::CopyrightButtonPressed() {
    if (BeginAction())
        copyrightCanvas->SetActive(true);
}

void HomeUI::HelpButtonPressed() {
    if (!BeginAction())
        return;
    if (!helpCanvas)
        helpCanvas = AddHidden<HelpUI>("helpCanvas");
    helpCanvas->Init(false);
}

void HomeUI::SettingsButtonPressed() {
    if (BeginAction())
        settingsCanvas->SetActive(true);
}

void HomeUI::ArcadeButtonPressed() {
    CancelAutoClick();
    TransitionToArcadeScene();
}

void HomeUI::GameResetCallback() {
    GameManager::ResetAllPlayerData();
    ForgetStoredDataSource();
    // Set before Init, as is the clearing of the stored source, so that Init starts from the state
    // after the reset.
    forceSetLevelDataSourceOnInit = true;
    Init();
}

// First step of each way out of the scene. It has to come before the GameManager call that changes
// the scene, while the song and the cards are still there to deal with.
void HomeUI::BeginSceneTransition() {
    sceneTransitionInProgress = true;
    audio->RememberSongAndFadeOut();
    DeactivateAllLevelDetails();
}

void HomeUI::TransitionToBeginLevelTry(unsigned levelNumber) {
    BeginSceneTransition();
    GameManager::BeginLevelTry(levelNumber, SceneChange::WithLoadingScreen);
}

void HomeUI::TransitionToBeginEditLevel(unsigned levelNumber, bool clone) {
    BeginSceneTransition();
    GameManager::BeginEditLevel(levelNumber, clone, SceneChange::WithLoadingScreen);
}

void HomeUI::TransitionToArcadeScene() {
    BeginSceneTransition();
    GameManager::LoadSceneWithTip(sceneNames::arcade);
}

} // namespace flonk
