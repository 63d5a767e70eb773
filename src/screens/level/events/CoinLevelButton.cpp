/*
 * Feeds a coin event's numbers for the level into the button's fill. Collect counts a coin at
 * once, while the fill and the sound follow in OnReeled as each picture lands.
 */
#include "screens/level/events/CoinLevelButton.h"

#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "events/coins/CoinEventManager.h"

namespace flonk {

void CoinLevelButton::ShowCoins(const CoinEventManager& event, Ref<Board> owner, VoidDelegate onPress) {
    const IBoardProtocol& host = owner->GetBoardProtocol();
    levelFestCoinCount = event.GetLevelFestCoinCount(host.GetLevelId());
    levelFestCoinMaxCount = event.GetLevelFestCoinMaxCount(host.GetLevelData().get());
    if (levelFestCoinCount < levelFestCoinMaxCount)
        SetFill(levelFestCoinCount, levelFestCoinMaxCount);
    const CoinEventSpec& look = event.GetLook();
    Show(std::move(owner), std::move(onPress), {look.logoGradientStart, look.logoGradientEnd}, look.sprite,
         look.bgSprite);
}

void CoinLevelButton::Collect(Ref<SpriteRenderer> sprite) {
    ++collectedFestCoinCount;
    if (sprite)
        Reel(std::move(sprite));
}

void CoinLevelButton::OnReeled() {
    // Uses the landed coins, not the collected ones. With 3 banked of 5, the second landing gives
    // 5 of 5 and the last sound.
    SetFill(levelFestCoinCount + reeledCoinCount, levelFestCoinMaxCount);
    PlayArrivalSound(levelFestCoinCount + reeledCoinCount == levelFestCoinMaxCount);
}

} // namespace flonk
