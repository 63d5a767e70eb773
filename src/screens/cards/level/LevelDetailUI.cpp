/*
 * Adds a chapter key row and a play button to the shared level card. Init relies on FillLevel
 * succeeding before ShowChapterKey reads levelData, and it activates the card last, once the
 * results and the key are in place.
 */
#include "screens/cards/level/LevelDetailUI.h"

#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "kit/Ui.h"
#include "screens/cards/chapter/ChapterKeys.h"

namespace flonk {

LevelDetailUI::LevelDetailUI() {
    const auto key = Ui(detailPanel).Well("chapterKeyPanel").AsRow(12).Pad(16, 8);
    chapterKeyImage = key.Picture("chapterKeyImage", KeySprite(false), 60);
    key.Text("chapterKeyText", "chapter key").Left().Grow();
    chapterKeyPanel = key;

    AddPlayButton(*levelPanel);
}

void LevelDetailUI::Init(unsigned levelNumber, const LevelCompletionSpec& record, LevelActionButtonDelegate callback) {
    // On false nothing below runs, so levelData is not read and the card is not activated.
    if (!FillLevel("main challenge level", levelNumber, record, std::move(callback)))
        return;
    ShowCompletion(record);
    ShowChapterKey();
    SetActive(true);
}

void LevelDetailUI::ShowChapterKey() {
    const bool isEarned = IsChapterKeyEarned(levelData->levelId);
    chapterKeyPanel->SetActive(HasChapterKey(*GameManager::GetLevelSuite(), levelData->levelId));
    chapterKeyImage->SetSprite(KeySprite(isEarned));
}

} // namespace flonk
