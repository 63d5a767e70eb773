#pragma once

#include <vector>

#include "kit/Modal.h"

namespace flonk {

class AudioSource;
class CoinEventButton;
class CoinEventManager;
class Image;
class Label;

// What the shops of the coin events share: a title between two of the event's coins, the player's coins (or, before
// the event starts, the time until it does), a notice that a price is more than the player has, and the home button
// that opens the shop and counts the coins.
class CoinShopUI : public Modal {
public:
    // Opens the shop as the event stands. The button may be absent.
    void Init(Ref<CoinEventButton> homeButton, Ref<AudioSource> sound);

    // The home button's title; localised.
    virtual std::string ButtonTitle() const = 0;

    CoinEventManager& Event() const { return event; }

protected:
    // Builds the title row; an empty title is set in Refresh.
    CoinShopUI(CoinEventManager& event, float width, const std::string& englishTitle);

    // Shows the shop's own parts as the event stands, when it opens.
    virtual void Refresh() = 0;

    // Tells the home button that coins were spent.
    void CoinsSpent();

    // Builds the count, after its caption if it has one, and the wait under what the card holds so far, and the middle
    // under them.
    void BuildStanding(const std::string& countCaption = {});

    // Builds the notice over the given part of the card, and returns it; call it after the part's other children.
    Ref<Widget> BuildNotice(Ref<Widget> middle, const std::string& english);

    // Shows the player's coins, or nothing before the event starts.
    void ShowCount(unsigned count);

    // Shows the notice for a moment.
    void ShowNotice();

    // The event's coin; pictures added here take its look.
    std::vector<Ref<Image>> coinImages;
    Ref<Label> titleText;
    Ref<Widget> middle;
    bool active = false;
    Ref<AudioSource> soundAudioSource;

private:
    // Paints the coins in the event's look, and shows the count or the wait. Sets `active`.
    void ShowStanding();

    CoinEventManager& event;
    Ref<CoinEventButton> homeButton;
    Ref<Widget> countPanel;
    Ref<Label> countValueText;
    Ref<Widget> timerPanel;
    Ref<Label> timerText;
    Ref<Widget> insufficientFundsPanel;
};

} // namespace flonk
