#pragma once

#include "engine/ui/Button.h"

namespace flonk {

// A button that looks like a panel: for readouts that answer a tap.
class PanelButton : public Button {
public:
    PanelButton();

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
