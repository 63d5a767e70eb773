#include "screens/level/events/CoinLevelButton.h"

#include <algorithm>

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
    ShowTryCount();
    const CoinEventSpec& look = event.GetLook();
    Show(std::move(owner), std::move(onPress), {look.logoGradientStart, look.logoGradientEnd}, look.sprite,
         look.bgSprite);
}

void CoinLevelButton::Collect(Ref<SpriteRenderer> sprite) {
    ++collectedFestCoinCount;
    if (sprite)
        Reel(std::move(sprite));
}

// As the card counts: what this try has brought in of what earlier tries left. A level that has given everything
// shows it all.
void CoinLevelButton::ShowTryCount() {
    const unsigned left = levelFestCoinMaxCount - std::min(levelFestCoinCount, levelFestCoinMaxCount);
    if (left == 0)
        SetCount(levelFestCoinMaxCount, levelFestCoinMaxCount);
    else
        SetCount(reeledCoinCount, left);
}

void CoinLevelButton::OnReeled() {
    SetFill(levelFestCoinCount + reeledCoinCount, levelFestCoinMaxCount);
    ShowTryCount();
    PlayArrivalSound(levelFestCoinCount + reeledCoinCount == levelFestCoinMaxCount);
}

} // namespace flonk
