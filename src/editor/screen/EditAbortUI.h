#pragma once

#include "kit/Modal.h"

namespace flonk {

class EditBoard;

// Asks before a changed level is thrown away. Whoever shows it pauses the game; either answer ends the pause.
class EditAbortUI : public Modal {
public:
    explicit EditAbortUI(Ref<EditBoard> editBoard);

private:
    void ConfirmButtonPressed();
    void CancelButtonPressed();

    Ref<EditBoard> editBoard;
};

} // namespace flonk
