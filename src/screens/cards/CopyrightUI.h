#pragma once

#include "kit/Modal.h"

namespace flonk {

class Label;

// Who made the game, which version this is, and the links to the small print.
class CopyrightUI : public Modal {
public:
    CopyrightUI();

    // The configured notice, with these years ("2027") after its copyright sign.
    static std::string Notice(const std::string& years);

    void TouButtonPressed();
    void PpButtonPressed();
    void DoneButtonPressed() { SetActive(false); }

private:
    void ShowVersion();

    Ref<Label> versionText;
};

} // namespace flonk
