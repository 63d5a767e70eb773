#pragma once

#include "kit/Modal.h"

namespace flonk {

class HomeUI;

// The notice that the server has given the player's progress back.
class RestoreProgressUI : public Modal {
public:
    RestoreProgressUI();

    // With a home screen, the notice waits for its announcement animation.
    void Init(Ref<HomeUI> homeUI);
    void DoneButtonPressed() { SetActive(false); }
};

} // namespace flonk
