#pragma once

#include "kit/Modal.h"

namespace flonk {

// The card of a level that the player has not reached yet. It only names the level.
class LockedLevelDetailUI : public Modal {
public:
    LockedLevelDetailUI();

    void Init(unsigned levelNumber);
    void CancelButtonPressed() { SetActive(false); }

private:
    Ref<Label> levelNumberText;
    Ref<Label> levelNameText;
};

} // namespace flonk
