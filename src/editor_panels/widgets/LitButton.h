#pragma once

#include "kit/GlossButton.h"

namespace flonk {

// A button that lights up while what it stands for is on. Its owner decides when that is.
class LitButton : public GlossButton {
public:
    LitButton() : GlossButton(palette::navy) {}

    bool IsOn() const { return on; }
    void SetOn(bool value) {
        on = value;
        SetColor(on ? palette::green : palette::navy);
    }
    void Flip() { SetOn(!on); }

private:
    bool on = false;
};

} // namespace flonk
