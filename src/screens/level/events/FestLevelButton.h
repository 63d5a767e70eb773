#pragma once

#include "screens/level/events/CoinLevelButton.h"

namespace flonk {

// The fest's counter in a level: the fest items zapped on this try, over those that earlier tries banked.
class FestLevelButton : public CoinLevelButton {
public:
    void Init(Ref<Board> board, VoidDelegate callback);

    // Counts the item, and flies its picture here.
    void FestItemCollected(Ref<SpriteRenderer> sprite) { Collect(std::move(sprite)); }
};

} // namespace flonk
