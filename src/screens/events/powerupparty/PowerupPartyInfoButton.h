#pragma once

#include "kit/GlossButton.h"

namespace flonk {

class Label;

// The powerup party's home button, with its time; it opens the party's info card.
class PowerupPartyInfoButton : public GlossButton {
public:
    PowerupPartyInfoButton();

    void Init();
    void UpdateTimer();

private:
    Ref<Label> timerText;
};

} // namespace flonk
