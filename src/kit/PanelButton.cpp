/*
 * Gives a button the fill and rim of a panel, choosing the rim at each paint: its alpha goes from
 * 0.18 to 0.35 while hovered.
 */
#include "kit/PanelButton.h"

#include "engine/draw/Painter.h"
#include "kit/Palette.h"

namespace flonk {

PanelButton::PanelButton() : Button(palette::panel, 26) {
    SetLayout(Layout::Column(6, {18, 14}));
    tints = {.pressed = Color::Gray(0.6f), .disabled = Color()};
}

void PanelButton::Paint(Painter& painter) {
    Button::Paint(painter);
    painter.StrokeRounded(Bounds(), cornerRadius, 2, IsHovered() ? palette::rim.WithAlpha(0.35f) : palette::rim);
}

} // namespace flonk
