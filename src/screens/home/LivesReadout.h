#pragma once

#include "kit/Panel.h"

namespace flonk {

class Button;
class Label;

// The heart with the player's lives, the time until the next one, and the badges for unlimited keys and tries.
class LivesReadout : public Panel {
public:
    LivesReadout();

    // The player's own levels and shared ones cost no life.
    static bool IsSourceFree();
    static bool AreLivesUnlimited();

    void OnUpdateLives();
    void OnUpdateKeys();

    void OnFixedStep() override;

    Ref<Button> livesButton;

private:
    void UpdateLivesTimer();

    Ref<Label> livesValueText;
    Ref<Label> livesTimerText;
    Ref<Widget> infiniKeyPanel;
    Ref<Widget> infiniTryPanel;
    double nextLivesTimerUpdate = 0;
    bool prevUnlimitedLives = false;
};

} // namespace flonk
