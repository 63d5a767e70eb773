#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

// Holds content that its owner magnifies, and takes the room that the magnified content needs, so that nothing
// beside it is covered. The content is laid out as it would be at its own size in a box that much smaller, and grows
// from its pivot: a box that is given more room than it asks for keeps it, and the content is laid out in less.
class ScaleBox : public Widget {
public:
    float Zoom() const { return zoom; }
    void SetZoom(float value);

    // Magnifies a widget that a ScaleBox holds.
    static void Magnify(Widget& content, float zoom);

protected:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void ArrangeChildren(Layout::Children children, const Rect& bounds) override;

private:
    float zoom = 1;
};

} // namespace flonk
