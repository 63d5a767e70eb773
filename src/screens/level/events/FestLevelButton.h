#pragma once

#include "screens/level/events/EventLevelButton.h"

namespace flonk {

// The fest's counter in a level: the fest items zapped on this try, over those that earlier tries banked.
class FestLevelButton : public EventLevelButton {
public:
    void Init(Ref<Board> board, VoidDelegate callback);

    // Counts the item, and flies its picture here.
    void FestItemCollected(Ref<SpriteRenderer> sprite);

    unsigned GetCollectedFestCoinCount() const { return collectedFestCoinCount; }
    unsigned GetLevelFestCoinCount() const { return levelFestCoinCount; }
    unsigned GetMaxFestCoinCount() const { return levelFestCoinMaxCount; }

private:
    void OnReeled() override;

    unsigned levelFestCoinCount = 0;
    unsigned levelFestCoinMaxCount = 0;
    unsigned collectedFestCoinCount = 0;
};

} // namespace flonk
