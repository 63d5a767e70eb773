/*
 * Lays its text out on the first draw and keeps the layout until the words change.
 */
#include "engine/draw/WorldText.h"

#include "engine/draw/Painter.h"

namespace flonk {

void WorldText::SetText(std::string newText) {
    if (newText != text)
        layout.reset();
    text = std::move(newText);
}

void WorldText::Draw(Painter& painter) {
    if (!layout)
        layout = LayOutText(text, {.size = size});
    // Eight copies, 45 degrees apart, are drawn first so that the text lies over them.
    if (outline.a > 0)
        for (float angle = 0; angle < 360; angle += 45)
            painter.DrawTextShape(*layout, Direction(angle) * size * 0.07f, outline);
    painter.DrawText(*layout, {}, color);
}

} // namespace flonk
