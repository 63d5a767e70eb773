/*
 * Builds the card once and refills it through Init each time it opens for a level. Buttons turn
 * into action words that go to the delegate given to Init, while sharing is left to
 * LevelSharingPanel, which puts its buttons into a row of this card. For versus levels the card
 * also keeps a chosen zapbot skill, which is handed to GameManager just before an action is sent.
 */
#include "editor/sharing/EditLevelDetailUI.h"

#include "editor/sharing/LevelSharingPanel.h"
#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/LevelTrySpec.h"
#include "kit/Ui.h"
#include "screens/cards/cloud/CloudActionButton.h"
#include "screens/cards/level/VersusMarks.h"

namespace flonk {

EditLevelDetailUI::EditLevelDetailUI() {
    // Both builders have to run before the loop below, since it adds the sound to the buttons that
    // exist by then. The audio source is read at the press, because it is not known before Init.
    BuildVersusPanels();
    BuildButtons();
    // Every button of the card clicks, once it has done its work.
    for (const Ref<Button>& button : FindAll<Button>())
        button->clicked.Add({this, [this] { GameManager::PlaySound("itemClick", soundAudioSource); }});
}

void EditLevelDetailUI::BuildVersusPanels() {
    versusPanel = detailPanel->Add<VersusMarks>("versusPanel", 40);
    const auto row = Ui(levelPanel).Row(10).Named("zapbotPanel");
    zapbotPanel = row;
    zapbotImage = row.Picture("zapbotImage", Sprite("home/zapbotmark"), 56);
    // The names count from 1 and the indexes from 0: index 0 makes "versusSkill1Button" and
    // chooses zapbotSkillLevels[0].
    for (std::size_t skill = 0; skill < versusSkillButtons.size(); ++skill)
        versusSkillButtons[skill] = row.Button(fmt::format("versusSkill{}Button", skill + 1), zapbotSkillLevels[skill])
                                        .Height(58)
                                        .Grow()
                                        .OnClick({this, [this, skill] { ChooseSkill(skill); }});
}

void EditLevelDetailUI::BuildButtons() {
    const auto actions = Ui(levelPanel).Row();
    // The action is both the button's text and the word that is sent, so changing one changes the
    // other. The lambda copies the string, as the parameter is gone by the time of a press.
    const auto addAction = [&](const std::string& name, const std::string& action, const char* icon, Color face) {
        actions.Button(name, action, face).Icon(icon).Grow().OnClick({this, [this, action] { Act(action); }});
    };
    addAction("playButton", "play", "play", palette::green);
    addAction("editLevelButton", "edit", "edit", palette::blue);
    addAction("cloneLevelButton", "clone", "copy", palette::purple);

    const auto serverRow = Ui(levelPanel).Row();
    // The sharing panel adds its three buttons to the row in its constructor, so the delete
    // button, added afterwards, comes last.
    sharingPanel = detailPanel->Add<LevelSharingPanel>("sharingPanel", *serverRow);
    deleteButton = serverRow
                       .Add<CloudActionButton>("deletePanel", "deleteButton", "trash", palette::red,
                                               Listener<>{this, &EditLevelDetailUI::DeleteLevelButtonPressed})
                       .Grow();
    deleteButton->AddSqueeze();
    // A shared level can't be deleted, so the button is locked as soon as sharing succeeds,
    // without waiting for the next Init.
    sharingPanel->sharedCallback = WhileAlive([this] { deleteButton->MakeUnusable(); });
}

void EditLevelDetailUI::Init(unsigned levelNumber, const LevelCompletionSpec& record, Ref<LevelButton> levelButton,
                             LevelActionButtonDelegate callback, Ref<AudioSource> audioSource) {
    // When the level can't be filled in, the card is not shown. The rest relies on levelData being
    // set by this call.
    if (!FillLevel("your level", levelNumber, record, std::move(callback)))
        return;
    soundAudioSource = audioSource;

    isVersusLevel = LevelDataManager::IsVersusLevel(levelData);
    versusPanel->SetActive(isVersusLevel);
    zapbotPanel->SetActive(isVersusLevel);
    if (isVersusLevel) {
        versusPanel->ShowStatus(record.status);
        // Preselects by the best result so far: "victory1" chooses index 1, any other status that
        // starts with "victory" index 2, and everything else, such as a level not yet won, index
        // 0.
        ChooseSkill(record.status == "victory1" ? 1 : record.status.starts_with("victory") ? 2 : 0);
    } else {
        ShowCompletion(record);
        if (record.status == "victory")
            ShowTopScore(record.score);
    }

    sharingPanel->Init(levelData, record.tryCount, record.victoryCount, levelButton, soundAudioSource);
    // The look and the state are set at each opening, because an earlier level may have left the
    // button locked. IsLevelShared answers for this level only after the sharing panel's Init
    // above.
    deleteButton->SetLook("delete", true);
    if (sharingPanel->IsLevelShared())
        deleteButton->Disable(Localize("unshare to delete"));
    else
        deleteButton->Enable();
    SetActive(true);
}

void EditLevelDetailUI::ChooseSkill(std::size_t chosen) {
    zapbotSkillLevel = zapbotSkillLevels[chosen];
    zapbotImage->SetColor(GameManager::GetZapbotSkillLevelColor(zapbotSkillLevel));
    for (std::size_t skill = 0; skill < versusSkillButtons.size(); ++skill)
        versusSkillButtons[skill]->SetColor(skill == chosen ? palette::orange : palette::navy);
}

void EditLevelDetailUI::Act(const std::string& action) {
    // The skill has to be set before the action goes out, so that the receiver finds it in place.
    // Other levels leave the global setting as it was.
    if (isVersusLevel)
        GameManager::SetZapbotSkillLevel(zapbotSkillLevel);
    SendAction(action);
}

void EditLevelDetailUI::DeleteLevelButtonPressed() {
    SendAction("delete");
    SetActive(false);
}

} // namespace flonk
