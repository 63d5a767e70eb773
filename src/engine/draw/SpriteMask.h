#pragma once

#include "engine/draw/Drawable.h"
#include "engine/scene/Node.h"

namespace flonk {

// An upright window in the world, centred on the node, inside which the given layers are not drawn.
class SpriteMask : public Node {
public:
    SpriteMask(Vec2 size, std::vector<SortingLayer> hiddenLayers) : size(size), hiddenLayers(std::move(hiddenLayers)) {}

    Vec2 size;
    std::vector<SortingLayer> hiddenLayers;
};

} // namespace flonk
