#pragma once

#include "kit/GlossButton.h"

namespace flonk {

class ButtonSqueeze;

// A button that sends something to the server, over a line that says why it cannot be pressed. It can sit out the
// wait between two such presses, counting the minutes down.
class CloudActionButton : public Widget {
public:
    // The button takes this name, and its icon and line the name with "Icon" and "StatusText".
    CloudActionButton(const std::string& buttonName, const std::string& icon, Color face, Listener<> onClick);

    // The icon is lit for something that the player has already done.
    void SetLook(const std::string& englishTitle, bool isLit);

    // Gives the button the squeeze of a press, and dims its icon while it cannot be pressed.
    void AddSqueeze();

    // Both end any wait.
    void Enable();
    void Disable(std::string reason = {});

    // These leave the other as it is, and any wait goes on.
    void MakeUnusable() { SetInteractable(false); }
    void ClearStatus();

    // Disables the button for what is left of these minutes after a local timestamp, which may be empty.
    void WaitAfter(const std::string& timestamp, double minutes);

    void OnFixedStep() override;

    double refreshSeconds = 10; // of the countdown

private:
    void SetInteractable(bool on);

    Ref<GlossButton> button;
    Ref<ButtonSqueeze> squeeze;
    Ref<Label> statusText;
    double cooldownEndTime = 0; // real time, like the next
    double nextRefreshTime = 0;
};

} // namespace flonk
