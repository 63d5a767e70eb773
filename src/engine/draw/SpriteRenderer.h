#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace flonk {

// A picture in the world, with its pivot at the node's place. Without a sprite it draws nothing.
class SpriteRenderer : public Node, public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, SortingLayer layer = {}, int order = 0)
        : Drawable(layer, order), sprite(sprite) {}

    Drawable* AsDrawable() override { return this; }
    void Draw(Painter& painter) override;

    // What it covers, in its own space.
    Rect Bounds() const;

    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;    // adds its light to what lies below
    bool enabled = true;      // false leaves the children drawn
    std::optional<Vec2> size; // stretches the picture; a nine-slice one keeps its border
};

} // namespace flonk
