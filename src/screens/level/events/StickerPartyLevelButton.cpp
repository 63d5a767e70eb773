/*
 * Draws up a plan for handing out stickers when the level starts, then asks it for each new item
 * whether one is due. Init has to come first, since it replaces the plan.
 */
#include "screens/level/events/StickerPartyLevelButton.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"

namespace flonk {

void StickerPartyLevelButton::Init(Ref<Board> owner, VoidDelegate onPress) {
    // Read before the call below moves owner away.
    const auto moves = static_cast<int>(owner->GetRemainingMoveCount());
    ShowCoins(GameManager::GetStickerPartyManager(), std::move(owner), std::move(onPress));
    tagPlan = EmitPlan(tagRules, GetLevelFestCoinCount(), GetMaxFestCoinCount(), moves);
}

void StickerPartyLevelButton::InitItemTagSprite(const Item&, Ref<SpriteRenderer> tag) {
    // The plan is asked last, so a missing tag or board never takes a coin from it.
    if (!tag || !board ||
        !tagPlan.TakeDueCoin(static_cast<int>(board->GetUsedMoveCount()),
                             static_cast<int>(board->GetRemainingMoveCount())))
        return;
    tag->sprite = GameManager::GetStickerPartyManager().GetStickerSmallSprite();
    // The offset adds to the tag's present position, up to 0.25 either way on each axis.
    tag->SetPosition(tag->Position() + Vec2{Random::Float(-stickerOffsetRange, stickerOffsetRange),
                                            Random::Float(-stickerOffsetRange, stickerOffsetRange)});
    tag->flipX = Random::Float() < 0.5f;
    tag->SetRotation(Random::Float(-stickerRotateRange, stickerRotateRange));
}

} // namespace flonk
