#include "engine/ui/Label.h"

#include "engine/draw/Painter.h"

namespace flonk {
namespace {

// Rounding must not make a text wrap or shrink in the very room that it asked for.
constexpr float slack = 0.5f;

} // namespace

void Label::SetText(std::string value) {
    if (value == text)
        return;
    text = std::move(value);
    ForgetLines();
}

TextStyle& Label::EditStyle() {
    ForgetLines();
    return style;
}

void Label::HoldLines(int lines) {
    heldLines = lines;
    ForgetLines();
}

void Label::ForgetLines() {
    linesBox.reset();
    leastWidth.reset();
    Invalidate();
}

const TextLayout& Label::Lines() {
    const Vec2 box = Size();
    if (std::exchange(linesBox, box) != box)
        lines = LayOutText(text, style, {std::max(box.x, slack), std::max(box.y, slack)});
    return lines;
}

// Found by halving the range between nothing and the whole text on one line.
float Label::LeastWidth() {
    if (heldLines <= 0 || text.empty())
        return Widget::LeastWidth();
    if (!leastWidth) {
        TextStyle smallest = style;
        smallest.size = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
        smallest.minSize = 0;
        smallest.wordBreakSize = 0; // the lines that it holds keep their words whole
        const auto holds = [&](float width) {
            const TextLayout layout = LayOutText(text, smallest, {width, 0});
            return layout.fits && layout.lineCount <= heldLines;
        };
        float low = 0;
        float high = LayOutText(text, smallest).size.x + slack;
        while (high - low > 0.25f) {
            const float middle = (low + high) / 2;
            (holds(middle) ? high : low) = middle;
        }
        leastWidth = std::max(high + slack, Widget::LeastWidth());
    }
    return *leastWidth;
}

float Label::ContentWidth() {
    return LayOutText(text, style).size.x + slack;
}

// An empty label keeps the height of a line, so that nothing jumps when its text arrives.
float Label::ContentHeight(float width) {
    const float height = LayOutText(text, style, {style.wrap ? width : 0, 0}).size.y;
    return std::max(height, style.size * style.lineSpacing) + slack;
}

void Label::Paint(Painter& painter) {
    if (text.empty())
        return;
    const Vec2 corner = Bounds().min;
    if (shadowColor.a > 0) {
        const Vec2 drop{0, -Lines().fontSize / 16};
        painter.DrawTextShape(Lines(), corner + drop, shadowColor.WithAlpha(shadowColor.a * tint.a * gradient.top.a));
    }
    painter.DrawText(Lines(), corner, PaintedGradient());
}

} // namespace flonk
