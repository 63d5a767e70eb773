/*
 * Builds the level cards hidden and picks the one that a pressed level opens, judging by chapter
 * end, level source and lock state. The cards for single levels, except the locked one, get a
 * handler that leads back to LevelActionButtonPressed, and a delete request from there returns
 * here to open the confirmation. The chapter end cards get a handler that changes the level source
 * instead. BuildLevelDetails has to run before the other methods, which use the cards without
 * checking that they exist.
 */
#include "editor/sharing/ConfirmDeleteLevelUI.h"
#include "editor/sharing/EditLevelDetailUI.h"
#include "engine/audio/AudioSource.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "screens/cards/chapter/SpecialLevelDetailUI.h"
#include "screens/cards/chapter/SpecialLevelZRDetailUI.h"
#include "screens/cards/cloud/CloudLevelDetailUI.h"
#include "screens/cards/level/LevelDetailUI.h"
#include "screens/cards/level/LockedLevelDetailUI.h"
#include "screens/cards/level/VersusLevelDetailUI.h"
#include "screens/home/HomeUI.h"

namespace flonk {

void HomeUI::BuildLevelDetails() {
    levelDetailUI = AddHidden<LevelDetailUI>("levelDetailCanvas");
    versusLevelDetailUI = AddHidden<VersusLevelDetailUI>("versusLevelDetailCanvas");
    cloudLevelDetailUI = AddHidden<CloudLevelDetailUI>("cloudLevelDetailCanvas");
    editLevelDetailUI = AddHidden<EditLevelDetailUI>("editLevelDetailCanvas");
    confirmDeleteLevelUI = AddHidden<ConfirmDeleteLevelUI>("confirmDeleteLevelCanvas");
    lockedLevelDetailUI = AddHidden<LockedLevelDetailUI>("lockedLevelDetailCanvas");
    specialLevelDetailUI = AddHidden<SpecialLevelDetailUI>("specialLevelDetailCanvas");
    specialLevelZRDetailUI = AddHidden<SpecialLevelZRDetailUI>("specialLevelZRDetailCanvas");
}

// The lambda captures this and a card may keep it until a button is pressed, hence the WhileAlive
// around it.
LevelActionButtonDelegate HomeUI::LevelActionHandler() {
    return WhileAlive([this](unsigned number, const std::string& action) { LevelActionButtonPressed(number, action); });
}

void HomeUI::ConfirmDeleteLevel(unsigned levelNumber) {
    confirmDeleteLevelUI->Init(levelNumber, LevelActionHandler());
}

// The order of the tests decides. Chapter ends come first, whatever the source. Cloud and player
// levels come before the lock test, so their cards open even with the status "locked". A locked
// level of a "zapbot" source gets the locked card, and an open one the versus card.
void HomeUI::OpenLevelDetails(unsigned levelNumber, const LevelCompletionSpec& completion,
                              Ref<LevelButton> levelButton) {
    const std::string source = GameManager::GetLevelDataSource();
    const bool isChapterEnd = levelNumber == 0;
    const auto act = LevelActionHandler();

    if (isChapterEnd && source == levelSources::zapbot2)
        specialLevelZRDetailUI->Init(SourceChangeHandler(), GetSoundAudioSource());
    else if (isChapterEnd)
        specialLevelDetailUI->Init(SourceChangeHandler(), GetSoundAudioSource());
    else if (source == levelSources::cloud)
        cloudLevelDetailUI->Init(levelNumber, completion, act, GetSoundAudioSource());
    else if (source == levelSources::player)
        editLevelDetailUI->Init(levelNumber, completion, levelButton, act, GetSoundAudioSource());
    else if (completion.status == "locked")
        lockedLevelDetailUI->Init(levelNumber);
    else if (source.starts_with("zapbot"))
        versusLevelDetailUI->Init(levelNumber, completion, act);
    else
        levelDetailUI->Init(levelNumber, completion, act);
}

void HomeUI::DeactivateAllLevelDetails() {
    // The cards are of different types, so the list names Ref<Node> to hold them all as their
    // common base.
    for (const Ref<Node>& card :
         std::initializer_list<Ref<Node>>{levelDetailUI, versusLevelDetailUI, cloudLevelDetailUI, editLevelDetailUI,
                                          lockedLevelDetailUI, specialLevelDetailUI, specialLevelZRDetailUI})
        card->SetActive(false);
}

} // namespace flonk
