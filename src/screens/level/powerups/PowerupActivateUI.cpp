/*
 * Show fills the panel and makes it visible, and Hide empties it again. The cancel button only
 * runs the callback that Show was given.
 */
#include "screens/level/powerups/PowerupActivateUI.h"

#include "kit/Ui.h"

namespace flonk {

PowerupActivateUI::PowerupActivateUI() : Panel(palette::card) {
    rimColor = palette::gold;
    auto ui = Ui(this).Pad(14).Gap(8);
    activateText = ui.Paragraph("activateText").FontSize(23).Grow();
    cancelButton = ui.Button("cancelButton", "cancel", palette::red)
                       .Height(58)
                       .OnClick({this, &PowerupActivateUI::CancelButtonPressed});
}

void PowerupActivateUI::Show(const std::string& powerupActivateDesc, VoidDelegate onCancel) {
    activateText->SetText(powerupActivateDesc);
    cancelCallback = std::move(onCancel);
    // Without a callback there is nothing to cancel, so the button is hidden and cannot be tapped
    // to call an empty delegate.
    cancelButton->SetActive(static_cast<bool>(cancelCallback));
    SetActive(true);
}

void PowerupActivateUI::Hide() {
    SetActive(false);
    activateText->SetText("");
    cancelCallback = {};
}

// The callback runs from a copy, because it is likely to hide this panel.
void PowerupActivateUI::CancelButtonPressed() {
    // Hide clears cancelCallback, which would otherwise be the very delegate that is running.
    const VoidDelegate cancel = cancelCallback;
    cancel();
}

} // namespace flonk
