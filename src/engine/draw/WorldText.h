#pragma once

#include "engine/draw/Drawable.h"
#include "engine/draw/TextLayout.h"
#include "engine/scene/Node.h"

namespace flonk {

// A text in the world, centred on the node. Its size is in world units.
class WorldText : public Node, public Drawable {
public:
    WorldText(std::string text, float size, SortingLayer layer = {}, int order = 0)
        : Drawable(layer, order), text(std::move(text)), size(size) {}

    Drawable* AsDrawable() override { return this; }
    void Draw(Painter& painter) override;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    Gradient color;
    Color outline = Color::Clear();

private:
    std::string text;
    float size;
    std::optional<TextLayout> layout;
};

} // namespace flonk
