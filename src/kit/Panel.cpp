/*
 * Draws a rounded plate and then its rim, reading the corner radius and rim colour at each paint,
 * so MakeInset only has to change fields.
 */
#include "kit/Panel.h"

#include "engine/draw/Painter.h"

namespace flonk {

Panel::Panel(Color fill) : Image(fill, 26) {
    SetLayout(Layout::Column(10, {20, 16}));
    blocksPointer = true;
}

void Panel::MakeInset() {
    SetColor(palette::well.WithAlpha(0.35f));
    cornerRadius = 20;
    rimColor = Color::Clear();
}

void Panel::Paint(Painter& painter) {
    Image::Paint(painter);
    painter.StrokeRounded(Bounds(), cornerRadius, 2, rimColor);
}

} // namespace flonk
