#pragma once

#include "engine/ui/Label.h"

namespace flonk {

// The game's name in fat letters with a dark rim and a lip, like the buttons. The font has one weight, so the fat is
// drawn on. Home and the levels show the same logo.
class LogoLabel : public Label {
public:
    explicit LogoLabel(float fontSize = 92);

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
