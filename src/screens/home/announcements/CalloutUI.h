#pragma once

#include "kit/Modal.h"

namespace flonk {

class HomeUI;

using CalloutActionCallback = VoidDelegate;

// What one callout says, when it is due and what its button does. The texts are English.
struct CalloutSpec {
    std::string calloutName; // also its key in the settings store
    std::string picture;
    std::string title;
    std::string desc;
    std::string actionTitle; // empty for a callout that only tells
    std::string doneTitle;
    BoolDelegate condition;
    VoidDelegate action;
};

// An announcement for a player who is idling on the home screen. Each shows at most once in some days, and never
// right after the game has started.
class CalloutUI : public Modal {
public:
    explicit CalloutUI(CalloutSpec spec);

    // Shows the callout if it is due, and says whether it was. With a home screen, its announcement flash comes first.
    bool CheckCallout(Ref<HomeUI> homeUI, CalloutActionCallback actionCallback = {});

    void ActionButtonPressed();
    void DoneButtonPressed() { SetActive(false); }

protected:
    // Runs as soon as the callout is found to be due.
    virtual void OnChosen() {}

    Ref<Label> titleText;
    Ref<Label> descText;
    Ref<GlossButton> doneButton;

private:
    static constexpr int delayMinSeconds = 20;
    static constexpr int freqDays = 10;

    bool WasShownRecently() const;

    CalloutSpec spec;
    CalloutActionCallback calloutActionCallback;
};

} // namespace flonk
