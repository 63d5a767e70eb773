#pragma once

#include "kit/Modal.h"

namespace flonk {

class Label;
class TimedEventManager;
class UiParent;

// What the prize grid and the prize ladder share: a title, the event's rules or, once every prize is won, a cheer,
// the time until the event starts while it has not, and a done button.
class PrizeEventRedeemUI : public Modal {
protected:
    PrizeEventRedeemUI(float width, const std::string& englishTitle, const std::string& englishRules,
                       const std::string& englishCheer);

    // The wait, where the screen wants it.
    void BuildTimer(const UiParent& parent);
    void BuildDoneButton();

    // Shows the wait before the event starts, and the rules or the cheer. Sets `active`.
    void ShowStanding(const TimedEventManager& event, bool allWon);

    bool active = false;

private:
    Ref<Label> descText;
    Ref<Label> allClaimedText;
    Ref<Widget> timerPanel;
    Ref<Label> timerText;
};

} // namespace flonk
