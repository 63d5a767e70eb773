/*
 * Lays out, draws and hit-tests a tree of rectangles, doing the layout only when a size or place
 * is asked for. Invalidate marks a widget and its ancestors dirty and raises a shared count. The
 * getters call UpdateLayout, which compares that count with the one it last saw, brings the parent
 * up to date first, and starts a pass at a widget that no parent places. The pass goes down
 * through Place, which stops at a subtree that is clean and has kept its size.
 */
#include "engine/ui/Widget.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace flonk {
namespace {

// Counts the changes to any layout, so that a widget can tell at a glance that nothing has happened since it asked.
std::uint64_t changeCount = 1;
Vec2 lastScreenSize;
bool arranging = false;

// Glows and badges reach a little beyond the widget that owns them.
constexpr float overhang = 40;

} // namespace

Vec2 Widget::Size() const {
    UpdateLayout();
    return size;
}

Rect Widget::Bounds() const {
    UpdateLayout();
    return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 Widget::Origin() const {
    UpdateLayout();
    return origin;
}

Sizing& Widget::EditSizing() {
    Invalidate();
    return sizing;
}

Layout& Widget::EditLayout() {
    Invalidate();
    return layout;
}

void Widget::SetAnchors(Vec2 min, Vec2 max, Insets margin) {
    anchors = {min, max};
    anchorMargin = margin;
    anchored = true;
    // The child moves between the parent's two lists, and Invalidate alone would leave them as
    // they were.
    if (Widget* owner = ParentWidget())
        owner->childrenListed = false;
    Invalidate();
}

void Widget::Pin(Vec2 point, Vec2 offset) {
    SetAnchors(point, point);
    SetPivot(point);
    SetPosition(offset);
}

void Widget::SetPivot(Vec2 fraction) {
    pivot = fraction;
    Invalidate();
}

Widget* Widget::ParentWidget() const {
    return HasOwnSpace() ? nullptr : dynamic_cast<Widget*>(Parent().Get());
}

const std::vector<Widget*>& Widget::ActiveWidgets() {
    ListChildren();
    return activeChildren;
}

void Widget::ListChildren() {
    if (std::exchange(childrenListed, true))
        return;
    activeChildren.clear();
    laidOutChildren.clear();
    for (const Ref<Node>& child : ChildList()) {
        auto* widget = dynamic_cast<Widget*>(child.Get());
        if (!widget || !widget->IsActive() || widget->HasOwnSpace())
            continue;
        activeChildren.push_back(widget);
        if (!widget->anchored)
            laidOutChildren.push_back(widget);
    }
}

void Widget::OnChildrenChanged() {
    childrenListed = false;
    Invalidate();
}

void Widget::Invalidate() {
    ++changeCount;
    // An ancestor's size can depend on this one, so its cached measures go too.
    for (Widget* widget = this; widget; widget = widget->ParentWidget()) {
        widget->dirty = true;
        widget->naturalWidth.reset();
        widget->lastMeasured.reset();
    }
}

float Widget::NaturalWidth() {
    if (!naturalWidth)
        naturalWidth = sizing.fixed.x > 0 ? sizing.fixed.x : std::clamp(ContentWidth(), sizing.min.x, sizing.max.x);
    return *naturalWidth;
}

float Widget::HeightFor(float width) {
    if (sizing.fixed.y > 0)
        return sizing.fixed.y;
    // Only the last width is remembered; asking for another one measures again.
    if (!lastMeasured || lastMeasured->x != width)
        lastMeasured = Vec2{width, std::clamp(ContentHeight(width), sizing.min.y, sizing.max.y)};
    return lastMeasured->y;
}

float Widget::LeastWidth() {
    if (sizing.fixed.x > 0)
        return sizing.fixed.x;
    ListChildren();
    return std::max(sizing.min.x, layout.LeastWidth(laidOutChildren));
}

float Widget::ContentWidth() {
    ListChildren();
    return layout.NaturalWidth(laidOutChildren);
}

float Widget::ContentHeight(float width) {
    ListChildren();
    return layout.HeightFor(laidOutChildren, width);
}

// A hidden widget has no place in its parent's layout, but can still be measured: it is laid out alone.
void Widget::UpdateLayout() const {
    // A new screen size marks nothing dirty: it only makes widgets check again, and Place then
    // descends where a size came out different.
    if (std::exchange(lastScreenSize, Screen::Size()) != Screen::Size())
        ++changeCount;
    // During a pass Size() and Bounds() must answer from the fields as they stand, or Place would
    // start another pass from within.
    if (arranging || checkedAtChange == changeCount)
        return;
    const Widget* owner = ParentWidget();
    if (owner)
        owner->UpdateLayout();
    // An active widget with an owner has its place from the owner's pass, so only the others are
    // placed here.
    if (!owner || !IsActive()) {
        auto& self = const_cast<Widget&>(*this);
        arranging = true;
        Place(self, self.PlaceAlone());
        arranging = false;
    }
    checkedAtChange = changeCount;
}

Rect Widget::PlaceAlone() {
    const Widget* owner = ParentWidget();
    return AnchoredIn(owner ? owner->Bounds() : Rect{});
}

Rect Widget::AnchoredIn(const Rect& parentBounds) {
    const Rect span = anchorMargin.Inside({parentBounds.At(anchors.min), parentBounds.At(anchors.max)});
    Vec2 wanted;
    wanted.x = anchors.Width() != 0 ? std::max(0.0f, span.Width()) : NaturalWidth();
    wanted.y = anchors.Height() != 0 ? std::max(0.0f, span.Height()) : HeightFor(wanted.x);
    // With a pivot of 0.5, a width of 100 and both anchors at 200, the corner is 200 - 50 = 150.
    const Vec2 corner = span.At(pivot) - wanted * pivot;
    return {corner, corner + wanted};
}

void Widget::Place(Widget& child, const Rect& rect) {
    // Set before the early return, so that a widget that has only moved gets its new origin; its
    // children lie in its own space and need no new places.
    child.origin = rect.At(child.pivot);
    if (!std::exchange(child.dirty, false) && child.size == rect.Size())
        return;
    child.size = rect.Size();
    child.ListChildren();
    const Rect bounds = child.Bounds();
    child.ArrangeChildren(child.laidOutChildren, bounds);
    for (Widget* grandchild : child.activeChildren)
        if (grandchild->anchored)
            Place(*grandchild, grandchild->AnchoredIn(bounds));
}

void Widget::ArrangeChildren(Layout::Children children, const Rect& bounds) {
    const std::vector<Rect> places = layout.Arrange(children, bounds);
    for (std::size_t i = 0; i < children.size(); ++i)
        Place(*children[i], places[i]);
}

void Widget::Render(Painter& painter) {
    // Only the widget's own painting is skipped out of view, since children may lie outside its
    // rectangle.
    if (painter.CanSee(Bounds().Grown(overhang)))
        Paint(painter);
    RenderChildren(painter);
}

void Widget::RenderChildren(Painter& painter) {
    const Painter::Scope mask(painter);
    if (masksChildren)
        painter.ClipTo(Bounds());
    for (Widget* child : ActiveWidgets()) {
        if (child->DrawnOpacity() <= 0)
            continue;
        const Painter::Scope scope(painter);
        painter.Concat(child->DrawnToParent());
        painter.Fade(child->DrawnOpacity());
        child->Render(painter);
    }
}

Widget* Widget::HitTest(Vec2 point) {
    const bool inside = Bounds().Contains(point);
    if (masksChildren && !inside)
        return nullptr;
    const std::vector<Widget*>& children = ActiveWidgets();
    // Children are drawn first to last, so the last one is on top and is asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Widget* hit = (*child)->HitTest((*child)->ToParent().Inverse().Apply(point)))
            return hit;
    return inside && blocksPointer ? this : nullptr;
}

} // namespace flonk
