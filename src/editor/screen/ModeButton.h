#pragma once

#include "foundation/utils/Utils.h"
#include "kit/GlossButton.h"

namespace flonk {

// A button that stands for a mode of the editor (a list, cloning, a row's animation). While the mode is on, its face
// and its pressed colour have changed places; the same exchange when the mode ends puts both back, so it is made once
// at each change and never for a mode that is already so.
class ModeButton : public GlossButton {
public:
    ModeButton(Color face, Color onFace) : GlossButton(face) { tints.pressed = onFace; }

    bool IsOn() const { return on; }
    void SetOn(bool value) {
        if (value == on)
            return;
        on = value;
        Utils::SwapButtonPressedAndImageColors(*this);
    }

private:
    bool on = false;
};

} // namespace flonk
