#pragma once

#include "kit/Modal.h"

namespace flonk {

class Board;
class CoinEventManager;
class CoinLevelButton;
class Image;
class Label;

// The card that a timed event's counter opens in a level: what the event is, and how far this try has come. The
// level is paused under it, and goes on when it closes.
class EventLevelCard : public Modal {
public:
    EventLevelCard();

    void DoneButtonPressed();

protected:
    // Shows the card; the callback runs when it closes.
    void Open(VoidDelegate callback);

    // "collected on this level try: 2 of 5", or, when nothing is left to collect, the text for that.
    static std::string StatusText(const std::string& english, unsigned collected, unsigned remaining);

    // The status of a coin event's level: what this try has collected of what earlier tries left, or the text for
    // having it all, shown as it is given.
    void ShowCoinStatus(const CoinEventManager& event, const Board& board, const CoinLevelButton& button,
                        const std::string& collectedEnglish, const std::string& allDoneText);

    // Sits above the done button.
    Ref<Label> levelStatusText;

private:
    VoidDelegate doneCallback;
};

} // namespace flonk
