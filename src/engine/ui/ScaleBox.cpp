#include "engine/ui/ScaleBox.h"

#include "engine/base/Log.h"

namespace flonk {

void ScaleBox::SetZoom(float value) {
    if (value == zoom)
        return;
    zoom = value;
    Invalidate();
}

void ScaleBox::Magnify(Widget& content, float zoom) {
    if (auto* box = dynamic_cast<ScaleBox*>(content.ParentWidget()))
        box->SetZoom(zoom);
    else
        Log("***ScaleBox.Magnify {} is in no box", content.Name());
}

float ScaleBox::ContentWidth() {
    return Widget::ContentWidth() * zoom;
}

float ScaleBox::ContentHeight(float width) {
    return Widget::ContentHeight(width / zoom) * zoom;
}

// Each child's pivot stays where it would be in the box, so the child grows from there to the box's edges.
void ScaleBox::ArrangeChildren(Layout::Children children, const Rect& bounds) {
    const Vec2 roomSize = bounds.Size() / zoom;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Widget& child = *children[i];
        const Vec2 grip = bounds.At(child.Pivot());
        const Vec2 corner = grip - roomSize * child.Pivot();
        const Rect place = GetLayout().Arrange(children.subspan(i, 1), {corner, corner + roomSize}).front();
        child.SetScale(zoom);
        child.SkipInterpolation();
        Place(child, place);
    }
}

} // namespace flonk
