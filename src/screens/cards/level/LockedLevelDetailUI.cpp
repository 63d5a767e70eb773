/*
 * Shows the number, the source and the title of a level that can't be played. The constructor lays
 * out the fixed texts and the close button once; Init looks the level up and rewrites the two
 * labels before it activates the card.
 */
#include "screens/cards/level/LockedLevelDetailUI.h"

#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "kit/Ui.h"
#include "screens/common/Bullet.h"

namespace flonk {

LockedLevelDetailUI::LockedLevelDetailUI() : Modal(700) {
    const auto ui = Ui(card);
    const auto heading = ui.Column(2).Pad(24, 0);
    levelNumberText = heading.Caption("levelNumberText").FontSize(24);
    levelNameText = heading.Title("levelNameText");
    // The card has no play button, and says why.
    ui.Well("lockedPanel").Pad(24, 12).Text("lockedText", "this level is locked").Tint(palette::softText);
    AddCloseButton({this, &LockedLevelDetailUI::CancelButtonPressed}, "cancelButton");
}

void LockedLevelDetailUI::Init(unsigned levelNumber) {
    const auto levelData = GameManager::GetLevelDataManager().GetLevelData(levelNumber);
    // An unknown number leaves both labels as they were and doesn't activate the card; the log
    // line is the only sign of it.
    if (!levelData) {
        Log("***LockedLevelDetailUI.Init the suite has no level {}", levelNumber);
        return;
    }
    levelNumberText->SetText(JoinWithBullet(fmt::format("{} {}", Localize("level"), levelNumber),
                                            Localize(GameManager::GetLevelDataSourceDesc())));
    levelNameText->SetText(levelSources::LevelText(GameManager::GetLevelDataSource(), levelData->title));
    SetActive(true);
}

} // namespace flonk
