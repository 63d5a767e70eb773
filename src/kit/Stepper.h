#pragma once

#include "kit/GlossButton.h"

namespace flonk {

// A value between two arrow buttons. What a step means is up to its owner, who may also put a picture in the well.
class Stepper : public Widget {
public:
    Stepper();

    Ref<GlossButton> decButton;
    Ref<Widget> valueWell;
    Ref<Label> valueText;
    Ref<GlossButton> incButton;
};

} // namespace flonk
