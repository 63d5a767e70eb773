#pragma once

#include "engine/ui/Control.h"

namespace flonk {

// A control to click. Its face is its image, tinted by its state; without one it is an invisible area.
class Button : public Control {
public:
    struct Tints {
        Color normal;
        Color hovered;
        Color pressed = Color::Gray(0.85f);
        Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
    };

    explicit Button(Sprite face = {}) : Control(face) {}
    explicit Button(Color fill, float radius = 0) : Control(fill, radius) {}

    // Held down with the pointer still on it.
    bool IsPressed() const { return IsInteractable() && IsHeld() && IsHovered(); }

    Tints tints;
    ListenerList<> clicked;

protected:
    Color StateTint() const;
    void Paint(Painter& painter) override { PaintIn(painter, GetColor() * StateTint()); }
    void OnClick() override { clicked.Notify(); }
};

} // namespace flonk
