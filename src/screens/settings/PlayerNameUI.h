#pragma once

#include "kit/Modal.h"

namespace flonk {

class TextField;

// Shows the name under which the player's levels are shared. A player who is online and in good standing may change
// it once a week.
class PlayerNameUI : public Modal {
public:
    PlayerNameUI();

    void OnShown() override;

private:
    static constexpr float minNameChangeDeltaDays = 7;

    void BuildNewNamePanel();

    void RefreshPlayerStatus(const std::string& error);
    static bool IsChangeAllowed(const std::string& lastChangeTimestamp);
    void StartNameChangeButtonPressed();
    void OnNameValueChanged(const std::string& typed);
    void SaveButtonPressed();
    void CancelButtonPressed();
    void DoneButtonPressed() { SetActive(false); }

    Ref<Label> titleText;
    Ref<Label> playerNameText;
    Ref<GlossButton> startNameChangeButton;
    Ref<Widget> newNamePanel;
    Ref<TextField> newNameText;
    Ref<Label> validationText;
    Ref<Widget> suspendedPanel;
    Ref<Widget> revokedPanel;
};

} // namespace flonk
