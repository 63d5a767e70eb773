#include "screens/level/events/FestLevelButton.h"

#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "events/coins/FestManager.h"
#include "hub/GameManager.h"

namespace flonk {

void FestLevelButton::Init(Ref<Board> owner, VoidDelegate onPress) {
    const FestManager& fest = GameManager::GetFestManager();
    const IBoardProtocol& host = owner->GetBoardProtocol();
    levelFestCoinCount = fest.GetLevelFestCoinCount(host.GetLevelId());
    levelFestCoinMaxCount = fest.GetLevelFestCoinMaxCount(host.GetLevelData().get());
    if (levelFestCoinCount < levelFestCoinMaxCount)
        SetFill(levelFestCoinCount, levelFestCoinMaxCount);
    const CoinEventSpec& look = fest.GetLook();
    Show(std::move(owner), std::move(onPress), {look.logoGradientStart, look.logoGradientEnd}, look.sprite,
         look.bgSprite);
}

void FestLevelButton::FestItemCollected(Ref<SpriteRenderer> sprite) {
    ++collectedFestCoinCount;
    if (sprite)
        Reel(std::move(sprite));
}

void FestLevelButton::OnReeled() {
    SetFill(levelFestCoinCount + reeledCoinCount, levelFestCoinMaxCount);
    PlayArrivalSound(levelFestCoinCount + reeledCoinCount == levelFestCoinMaxCount);
}

} // namespace flonk
