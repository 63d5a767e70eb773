#pragma once

#include <vector>

#include "kit/Modal.h"

namespace flonk {

class CoinEventManager;
class Image;
class Label;

// What the shops of the coin events share: a title between two of the event's coins, the player's coins (or, before
// the event starts, the time until it does), and a notice that a price is more than the player has.
class CoinShopUI : public Modal {
protected:
    // Builds the title row; an empty title is set in Init.
    CoinShopUI(float width, const std::string& englishTitle);

    // Builds the count and the wait under what the card holds so far, and the middle under them.
    void BuildStanding(const std::string& countCaption);

    // Builds the notice over the given part of the card, and returns it; call it after the part's other children.
    Ref<Widget> BuildNotice(Ref<Widget> middle, const std::string& english);

    // Paints the coins in the event's look, and shows the count or the wait. Sets `active`.
    void ShowStanding(const CoinEventManager& event);

    // Shows the player's coins, or nothing before the event starts.
    void ShowCount(unsigned count);

    // Shows the notice for a moment.
    void ShowNotice();

    // The event's coin; pictures added here take its look.
    std::vector<Ref<Image>> coinImages;
    Ref<Label> titleText;
    Ref<Widget> middle;
    bool active = false;

private:
    Ref<Widget> countPanel;
    Ref<Label> countValueText;
    Ref<Widget> timerPanel;
    Ref<Label> timerText;
    Ref<Widget> insufficientFundsPanel;
};

} // namespace flonk
