#pragma once

#include <array>

#include "kit/Modal.h"

namespace flonk {

// Guards the reset of all player data behind a short code. Each opening draws a new code and gives one try at it.
class ConfirmResetGameUI : public Modal {
public:
    ConfirmResetGameUI();

    void OnShown() override;

    ListenerList<> confirmResetButtonListeners;

private:
    static constexpr std::size_t codeLength = 4;

    void CodeButtonPressed(const std::string& letter);
    void ConfirmButtonPressed();
    void CancelButtonPressed() { SetActive(false); }

    std::array<Ref<Label>, codeLength> codeTexts;
    std::array<Ref<Label>, codeLength> confTexts;
    Ref<GlossButton> confirmButton;
    std::size_t codeIndex = 0;
};

} // namespace flonk
