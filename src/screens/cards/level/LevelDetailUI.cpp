#include "screens/cards/level/LevelDetailUI.h"

#include "hub/GameManager.h"
#include "hub/levels/LevelSuite.h"
#include "kit/Ui.h"
#include "screens/cards/chapter/ChapterKeys.h"
#include "screens/cards/level/OutOfLivesNote.h"

namespace flonk {

LevelDetailUI::LevelDetailUI() {
    const auto key = Ui(detailPanel).Well("chapterKeyPanel").AsRow(12).Pad(16, 8);
    chapterKeyImage = key.Picture("chapterKeyImage", KeySprite(false), 60);
    chapterKeyText = key.Paragraph("chapterKeyText").FontSize(22).Left().Grow();
    chapterKeyPanel = key;

    const auto play = Ui(levelPanel).Column(4);
    AddPlayButton(*play);
    play.Add<OutOfLivesNote>("outOfLivesNote");
}

void LevelDetailUI::Init(unsigned levelNumber, const LevelCompletionSpec& record, LevelActionButtonDelegate callback) {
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
    chapterKeyText->SetText(
        Localize(isEarned ? "you have this level's chapter key" : "win with the bonus goal to earn a chapter key"));
}

} // namespace flonk
