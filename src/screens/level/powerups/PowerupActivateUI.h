#pragma once

#include "kit/Panel.h"

namespace flonk {

class Label;

// Tells the player where to tap while a powerup waits for its target. Cancelling leaves it to the board to hide it.
class PowerupActivateUI : public Panel {
public:
    PowerupActivateUI();

    void Show(const std::string& powerupActivateDesc, VoidDelegate onCancel);
    void Hide();
    void CancelButtonPressed();

private:
    Ref<Label> activateText;
    Ref<Widget> cancelButton;
    VoidDelegate cancelCallback;
};

} // namespace flonk
