#pragma once

#include "engine/draw/TextLayout.h"
#include "engine/ui/Widget.h"

namespace flonk {

// A text. It asks for the room that it needs, and wraps or shrinks as its style allows when it gets less. Colour
// tags are read only after SetRichText, so other players' words can be shown safely.
class Label : public Widget {
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color color = {})
        : text(std::move(text)), style(style), fill(color) {}

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();
    void SetRichText(bool on) { EditStyle().richText = on; }

    Color GetColor() const { return fill.top; }
    void SetColor(Color color) { fill = color; }
    const Gradient& GetGradient() const { return fill; }
    void SetGradient(Gradient gradient) { fill = gradient; }

    // The text as it lies in the label's rectangle.
    const TextLayout& Lines();
    bool Fits() { return Lines().fits; }

    Color shadowColor = Color::Clear();

protected:
    void Paint(Painter& painter) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    void ForgetLines();

    std::string text;
    TextStyle style;
    Gradient fill;
    TextLayout lines;
    std::optional<Vec2> linesBox;
};

} // namespace flonk
