#pragma once

#include <vector>

#include "hub/unlocks/FanfareSpec.h"
#include "kit/Modal.h"

namespace flonk {

class FanfarePanel;

// Announces what the player has just gained or opened, over any other card.
class FanfareUI : public Modal {
public:
    FanfareUI();

    void Init(std::vector<FanfareSpec> fanfareSpecs);
    void DoneButtonPressed();

    ListenerList<> doneButtonListeners;

private:
    Ref<FanfarePanel> fanfarePanel;
    Ref<GlossButton> doneButton;
};

} // namespace flonk
