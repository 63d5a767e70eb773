#pragma once

#include "engine/ui/Button.h"

namespace flonk {

class Label;

// The game's name over a parade of its six items. It is a button too, which says the name when pressed. A second
// name can lie over the first and take turns with it, each fading into the other every few seconds.
class HomeTitle : public Button {
public:
    HomeTitle();

    // Shows the name in the player's language, in plain white, and stops any turns.
    void InitLogoAlt();

    // A timed event lends the name its colours.
    void SetLogoGradient(Gradient gradient);

    // Starts the turns: the other name fades in at that time of the game's clock.
    void StartLogoAlt(const std::string& altText, double toggleTime);

    void OnFixedStep() override;

private:
    void UpdateLogoAlt();

    Ref<Label> logoText;
    Ref<Label> logoAltText;
    double logoAltToggleTime = 0;
    double logoAltFadeTime = 0;
};

} // namespace flonk
