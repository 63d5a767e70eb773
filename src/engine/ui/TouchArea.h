#pragma once

#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

namespace flonk {

// A box in the world, centred on the node, that takes the pointer while it is shown and enabled. Where areas
// overlap, the higher order wins, and then the one that comes later in the tree.
class TouchArea : public Node {
public:
    explicit TouchArea(Vec2 size = {1, 1}, int order = 0) : size(size), order(order) {}

    bool Contains(Vec2 worldPoint) const {
        return Rect::Around({}, size).Contains(ToWorld().Inverse().Apply(worldPoint));
    }

    Vec2 size;
    int order;
    bool enabled = true;
    ListenerList<const PointerEvent&> pressed;
    ListenerList<const PointerEvent&> dragged;
    ListenerList<const PointerEvent&> released;
};

} // namespace flonk
