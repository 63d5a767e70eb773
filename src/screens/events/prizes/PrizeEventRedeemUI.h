#pragma once

#include "kit/Modal.h"

namespace flonk {

class AudioSource;
class EventButton;
class Label;
class TimedEventManager;
class UiParent;

// What the prize grid and the prize ladder share: the event's name, its rules or, once every prize is won, a cheer,
// the time until the event starts while it has not, and a done button.
class PrizeEventRedeemUI : public Modal {
public:
    // Opens the screen as the event stands. The button may be absent.
    void Init(Ref<EventButton> homeButton, Ref<AudioSource> sound);

protected:
    PrizeEventRedeemUI(float width, const std::string& englishTitle, const std::string& englishRules,
                       const std::string& englishCheer);

    // The event that the screen shows.
    virtual const TimedEventManager& Event() const = 0;

    // Shows the screen's own parts as the event stands, when it opens.
    virtual void Refresh() = 0;

    // Tells the home button that prizes were taken.
    void PrizesTaken();

    // The wait, where the screen wants it.
    void BuildTimer(const UiParent& parent);
    void BuildDoneButton();

    // Shows the wait before the event starts, and the rules or the cheer.
    void ShowStanding(bool allWon);

    // Whether the event ran when the screen opened. The last prize ends the event, yet the screen that paid it
    // still shows it as running, not as coming.
    bool active = false;
    Ref<AudioSource> soundAudioSource;

private:
    Ref<EventButton> homeButton;
    Ref<Label> descText;
    Ref<Label> allClaimedText;
    Ref<Widget> timerPanel;
    Ref<Label> timerText;
};

} // namespace flonk
