#pragma once

#include "kit/Modal.h"
#include "screens/ScreenDelegates.h"

namespace flonk {

// Asks before one of the player's own levels is deleted for good.
class ConfirmDeleteLevelUI : public Modal {
public:
    ConfirmDeleteLevelUI();
    void Init(unsigned initLevelNumber, LevelActionButtonDelegate initLevelActionButtonPressed);

private:
    void ConfirmButtonPressed();
    void CancelButtonPressed() { SetActive(false); }

    unsigned levelNumber = 0;
    LevelActionButtonDelegate levelActionButtonPressed;
};

} // namespace flonk
