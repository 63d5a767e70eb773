#include "screens/level/events/StickerPartyLevelButton.h"

#include "board/Board.h"
#include "board/IBoardProtocol.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"

namespace flonk {

void StickerPartyLevelButton::Init(Ref<Board> owner, VoidDelegate onPress) {
    const StickerPartyManager& party = GameManager::GetStickerPartyManager();
    const IBoardProtocol& host = owner->GetBoardProtocol();
    levelFestCoinCount = party.GetLevelFestCoinCount(host.GetLevelId());
    levelFestCoinMaxCount = party.GetLevelFestCoinMaxCount(host.GetLevelData().get());
    if (levelFestCoinCount < levelFestCoinMaxCount)
        SetFill(levelFestCoinCount, levelFestCoinMaxCount);
    tagPlan =
        EmitPlan(tagRules, levelFestCoinCount, levelFestCoinMaxCount, static_cast<int>(owner->GetRemainingMoveCount()));
    const CoinEventSpec& look = party.GetLook();
    Show(std::move(owner), std::move(onPress), {look.logoGradientStart, look.logoGradientEnd}, look.sprite,
         look.bgSprite);
}

void StickerPartyLevelButton::InitItemTagSprite(const Item&, Ref<SpriteRenderer> tag) {
    if (!tag || !board ||
        !tagPlan.TakeDueCoin(static_cast<int>(board->GetUsedMoveCount()),
                             static_cast<int>(board->GetRemainingMoveCount())))
        return;
    tag->sprite = GameManager::GetStickerPartyManager().GetLook().smallSprite;
    tag->SetPosition(tag->Position() + Vec2{Random::Float(-stickerOffsetRange, stickerOffsetRange),
                                            Random::Float(-stickerOffsetRange, stickerOffsetRange)});
    tag->flipX = Random::Float() < 0.5f;
    tag->SetRotation(Random::Float(-stickerRotateRange, stickerRotateRange));
}

void StickerPartyLevelButton::TagItemCollected(Ref<SpriteRenderer> tag) {
    ++collectedFestCoinCount;
    if (tag)
        Reel(std::move(tag));
}

void StickerPartyLevelButton::OnReeled() {
    SetFill(levelFestCoinCount + reeledCoinCount, levelFestCoinMaxCount);
    PlayArrivalSound(levelFestCoinCount + reeledCoinCount == levelFestCoinMaxCount);
}

} // namespace flonk
