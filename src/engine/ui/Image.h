#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"

namespace flonk {

// A tinted picture, or a rounded rectangle of one colour. A picture keeps its proportions inside the widget, unless
// it has a nine-slice border or is told to stretch. An image that was made for a picture and has none draws nothing.
class Image : public Widget {
public:
    explicit Image(Sprite sprite = {}, Color tint = {}) : sprite(sprite), color(tint) {}
    explicit Image(Color fill, float cornerRadius = 0) : cornerRadius(cornerRadius), color(fill), filled(true) {}

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    float cornerRadius = 0;
    bool stretches = false;

protected:
    void Paint(Painter& painter) override { PaintIn(painter, color); }
    void PaintIn(Painter& painter, Color tint) const;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    bool KeepsProportions() const;

    Sprite sprite;
    Color color;
    bool filled = false;
};

} // namespace flonk
