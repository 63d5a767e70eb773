#pragma once

#include "engine/draw/TextLayout.h"
#include "engine/ui/Widget.h"

namespace flonk {

// A text. It asks for the room that it needs, and wraps or shrinks as its style allows when it gets less. Colour
// tags are read only after SetRichText, so other players' words can be shown safely. Its colour tints its gradient,
// so that a label that is faded or recoloured keeps its blend.
class Label : public Widget {
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color color = {})
        : text(std::move(text)), style(style), tint(color) {}

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();
    void SetRichText(bool on) { EditStyle().richText = on; }

    Color GetColor() const { return tint; }
    void SetColor(Color color) { tint = color; }
    const Gradient& GetGradient() const { return gradient; }
    void SetGradient(Gradient value) { gradient = value; }

    // The gradient as it is painted, tinted by the colour.
    Gradient PaintedGradient() const { return {gradient.top * tint, gradient.bottom * tint}; }

    // The text as it lies in the label's rectangle.
    const TextLayout& Lines();
    bool Fits() { return Lines().fits; }

    // Asks, as its least width, for the room that shows the whole text at its smallest size in at most that many
    // lines; 0 asks for none.
    void HoldLines(int lines);
    float LeastWidth() override;

    Color shadowColor = Color::Clear();

protected:
    void Paint(Painter& painter) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    void ForgetLines();

    std::string text;
    TextStyle style;
    Color tint;
    Gradient gradient;
    TextLayout lines;
    std::optional<Vec2> linesBox;
    int heldLines = 0;
    std::optional<float> leastWidth;
};

} // namespace flonk
