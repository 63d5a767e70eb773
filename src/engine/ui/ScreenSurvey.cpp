/*
 * Walks the shown canvases from parent to child and lists what the window and the masks leave of
 * each widget, so that an entry's place in the list serves CoverOf as its depth.
 */
#include "engine/ui/ScreenSurvey.h"

#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"

namespace flonk {

ScreenSurvey::ScreenSurvey() {
    for (Canvas* canvas : Canvas::Shown())
        Visit(*canvas, Screen::WindowRect());
}

void ScreenSurvey::Visit(Widget& widget, Rect clip) {
    if (widget.Opacity() <= 0)
        return;
    const Rect visible = widget.CanvasBounds().Intersection(clip);
    if (!visible.IsEmpty())
        entries.push_back({&widget, Screen::CanvasToPixels().Apply(visible)});
    // Only a masking widget narrows the clip, so children that stick out of a plain one are still
    // found.
    for (Widget* child : widget.ActiveWidgets())
        Visit(*child, widget.masksChildren ? visible : clip);
}

Ref<Widget> ScreenSurvey::CoverOf(const Entry& entry) const {
    Widget* hit = Canvas::WidgetAt(Screen::PixelsToCanvas(entry.pixels.Center()));
    if (!hit || hit->IsInside(*entry.widget))
        return nullptr;
    const auto depth = [&](const Widget* widget) {
        return std::ranges::find_if(entries, [&](const Entry& other) { return other.widget == widget; });
    };
    return depth(hit) > depth(entry.widget.Get()) ? hit : nullptr;
}

} // namespace flonk
