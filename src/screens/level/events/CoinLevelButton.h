#pragma once

#include "screens/level/events/EventLevelButton.h"

namespace flonk {

class CoinEventManager;

// The counter of an event whose levels hold coins: those collected on this try, over those that earlier tries
// banked. The coin is full once the level has given all that it holds.
class CoinLevelButton : public EventLevelButton {
public:
    unsigned GetCollectedFestCoinCount() const { return collectedFestCoinCount; }
    unsigned GetLevelFestCoinCount() const { return levelFestCoinCount; }
    unsigned GetMaxFestCoinCount() const { return levelFestCoinMaxCount; }

protected:
    // Reads what the level has banked and holds, and shows the button in the event's look.
    void ShowCoins(const CoinEventManager& event, Ref<Board> board, VoidDelegate callback);

    // Counts one coin, and flies its picture here.
    void Collect(Ref<SpriteRenderer> sprite);

private:
    void OnReeled() override;

    unsigned levelFestCoinCount = 0;
    unsigned levelFestCoinMaxCount = 0;
    unsigned collectedFestCoinCount = 0;
};

} // namespace flonk
