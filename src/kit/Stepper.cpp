/*
 * Sets two arrow buttons of 54 units around a well that takes the spare width, and leaves it to
 * the owner to attach the click listeners.
 */
#include "kit/Stepper.h"

#include "kit/Ui.h"

namespace flonk {

Stepper::Stepper() : Widget(Layout::Row(6)) {
    constexpr float side = 54;
    auto ui = Ui(this).Hug();
    decButton = ui.IconButton("decButton", "left", palette::blue, side);
    auto well = ui.Add<Image>("valueWell", palette::well, 14.0f).Grow().MinSize(84, side).Pad(8, 2);
    valueWell = well;
    valueText = well.Text("valueText");
    incButton = ui.IconButton("incButton", "right", palette::blue, side);
}

} // namespace flonk
