#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widget.h"

namespace flonk {

// Reports a press that lands out of the bounds of a panel, whatever else the press hits.
class TapOob : public Node {
public:
    explicit TapOob(Ref<Widget> boundsTransform) : boundsTransform(boundsTransform) {}

    void OnFrame() override {
        if (Input::WasPointerPressed() && boundsTransform && !IsInBounds(Input::Pointer().canvas))
            tapOobCallback.Notify(Input::Pointer());
    }

    Ref<Widget> boundsTransform;
    ListenerList<const PointerEvent&> tapOobCallback;

private:
    // The right and top edges are outside.
    bool IsInBounds(Vec2 point) const {
        const Rect bounds = boundsTransform->CanvasBounds();
        return bounds.Contains(point) && point.x < bounds.max.x && point.y < bounds.max.y;
    }
};

} // namespace flonk
