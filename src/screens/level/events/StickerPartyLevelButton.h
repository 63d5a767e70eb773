#pragma once

#include "events/coins/EmitPlan.h"
#include "screens/level/events/CoinLevelButton.h"

namespace flonk {

class Item;

// The sticker party's counter in a level. It also hands out the stickers: on a plan of used moves, a new item gets
// one, which comes off and flies here when the item is zapped.
class StickerPartyLevelButton : public CoinLevelButton {
public:
    static constexpr EmitPlan::Rules tagRules{.usualInterval = 2, .minEmitMoveInterval = 1, .maxEmitMoveInterval = 5};
    static constexpr float stickerOffsetRange = 0.25f;
    static constexpr float stickerRotateRange = 30;

    void Init(Ref<Board> board, VoidDelegate callback);

    // For each new item: puts a sticker on it when one is due.
    void InitItemTagSprite(const Item& item, Ref<SpriteRenderer> tag);

    // Counts the sticker, and flies it here.
    void TagItemCollected(Ref<SpriteRenderer> tag) { Collect(std::move(tag)); }

private:
    EmitPlan tagPlan;
};

} // namespace flonk
