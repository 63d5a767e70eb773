#pragma once

#include "kit/Ui.h"

namespace flonk {

// The level's settings and three goals fit into one column only with steppers smaller than the kit's.
template <class T>
Ui<T> Compact(Ui<T> stepper) {
    constexpr float side = 42;
    for (const Ref<GlossButton>& arrow : {stepper->decButton, stepper->incButton}) {
        Ui(arrow).MinSize(side, side).Size(side, side)->cornerRadius = 13;
        arrow->IconImage()->SetSize({20, 20});
    }
    Ui(stepper->valueWell).MinSize(52, side).Pad(4, 0);
    Ui(stepper->valueText).FontSize(22);
    stepper->EditSizing().hugs = false;
    return stepper.Gap(4);
}

} // namespace flonk
