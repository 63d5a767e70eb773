#pragma once

#include "engine/ui/Button.h"

namespace flonk {

class Label;

// The game's name over a parade of its six items. It is a button too, which says the name when pressed.
class HomeTitle : public Button {
public:
    HomeTitle();

    // Shows the name in the player's language, in plain white.
    void InitLogoAlt();

    // A timed event lends the name its colours.
    void SetLogoGradient(Gradient gradient);

private:
    Ref<Label> logoText;
};

} // namespace flonk
