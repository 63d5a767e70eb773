#pragma once

#include "engine/base/Color.h"

namespace flonk {

// The colours in which toggles, sliders, dropdowns, text fields and scroll bars draw themselves.
struct ControlColors {
    Color well = Color::Gray(0.1f);   // a track, or the ground of a field
    Color accent = Color::Gray(0.6f); // what is on, filled or focused
    Color popup = Color::Gray(0.2f);
    Color ink; // knobs, carets and text
    float disabledOpacity = 0.4f;
};

} // namespace flonk
