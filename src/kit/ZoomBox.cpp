/*
 * Scales each child by the zoom and places it in the bounds divided by that zoom: a box 600 wide,
 * designed for 500, zooms by 1.2 and lays out 500.
 */
#include "kit/ZoomBox.h"

namespace flonk {
namespace {

constexpr float leastZoom = 1.05f;
constexpr float mostZoom = 1.4f;

} // namespace

void ZoomBox::ArrangeChildren(Layout::Children children, const Rect& bounds) {
    const float ratio = bounds.Width() / designWidth;
    const float zoom = ratio > leastZoom ? std::min(mostZoom, ratio) : 1;
    for (Widget* child : children) {
        child->SetScale(zoom);
        child->SkipInterpolation();
        Place(*child, Rect::Around(bounds.Center(), bounds.Size() / zoom));
    }
}

} // namespace flonk
