/*
 * Lowers each child's scale in small steps until its scaled size fits the padded box, then places
 * it at full size with that scale set. The size is measured again at each step, because a child
 * that fills the width changes its height with the scale.
 */
#include "engine/ui/FitBox.h"

namespace flonk {
namespace {

constexpr float scaleStep = 0.02f;
constexpr float minScale = 0.2f;

// A child that fills the width gets wider as it gets smaller, so its texts need fewer lines.
Vec2 SizeAt(Widget& child, float scale, float roomWidth) {
    const Sizing& sizing = child.GetSizing();
    const float width = sizing.fixed.x > 0 || sizing.hugs ? child.NaturalWidth() : roomWidth / scale;
    return {width, child.HeightFor(width)};
}

bool Fits(Vec2 size, Vec2 room) {
    return size.x <= room.x + 0.01f && size.y <= room.y + 0.01f;
}

} // namespace

void FitBox::ArrangeChildren(Layout::Children children, const Rect& bounds) {
    const Rect room = GetLayout().padding.Inside(bounds);
    for (Widget* child : children) {
        float scale = 1;
        // A child fixed at 200 by 100 in a room of 150 by 100 ends at about 0.74, as 148 by 74.
        // Once the least scale is reached the child is placed even if it is still too big.
        while (scale > minScale && !Fits(SizeAt(*child, scale, room.Width()) * scale, room.Size()))
            scale -= scaleStep;
        const Vec2 childSize = SizeAt(*child, scale, room.Width());
        const Vec2 align = GetLayout().align;
        // Scaling leaves the pivot where it is. So this finds where the pivot of the scaled,
        // aligned child falls, and the full-size rectangle is then laid around that point.
        const Vec2 pivotPlace = room.At(align) + childSize * scale * (child->Pivot() - align);
        const Vec2 corner = pivotPlace - childSize * child->Pivot();
        child->SetScale(scale);
        child->SkipInterpolation();
        Place(*child, {corner, corner + childSize});
    }
}

} // namespace flonk
