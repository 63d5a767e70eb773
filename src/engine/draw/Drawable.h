#pragma once

#include <string_view>

namespace flonk {

class Painter;

// Layers are drawn in the order of their depths. The game names its own.
struct SortingLayer {
    std::string_view name = "Default";
    int depth = 0;

    bool operator==(const SortingLayer&) const = default;
};

// Where canvases are drawn unless they say otherwise.
inline constexpr SortingLayer uiLayer{"UI", 1000};

// The side of a node that the renderer sees; the node answers AsDrawable() with itself. Within a layer the lower
// order is drawn first, and within an order the node that comes first in the tree.
class Drawable {
public:
    // The painter stands in the node's own space, with its opacity applied: world units or, under a node that has
    // its own space, canvas units.
    virtual void Draw(Painter& painter) = 0;

    SortingLayer GetSortingLayer() const { return sortingLayer; }
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    void SetSortingOrder(int order) { sortingOrder = order; }

protected:
    explicit Drawable(SortingLayer layer = {}, int order = 0) : sortingLayer(layer), sortingOrder(order) {}
    ~Drawable() = default;

private:
    SortingLayer sortingLayer;
    int sortingOrder;
};

} // namespace flonk
