#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace flonk {

class Painter;

// What a widget asks of its parent's layout.
struct Sizing {
    Vec2 fixed; // 0 on an axis leaves it to the content and the parent
    Vec2 min;
    Vec2 max{1e6f, 1e6f};
    float grow = 0;    // its share of the spare room along a row or column
    bool hugs = false; // never stretched beyond its content
};

// A rectangle on a canvas, and the base of everything on a screen; by itself it is an invisible container. A widget
// is placed by its parent's Layout, unless it is anchored to the parent's rectangle. Position() then moves it from
// that place, and its pivot is the origin of its own space. Layout is done when somebody needs it and only where
// something changed, so sizes and places are always up to date. A widget's parent must be a widget.
class Widget : public Node {
public:
    explicit Widget(Layout layout = {}) : layout(layout) {}

    // The size as laid out, and the rectangle in the widget's own space and on the canvas.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    Rect Bounds() const;
    Rect CanvasBounds() const { return ToWorld().Apply(Bounds()); }
    Vec2 CanvasToLocal(Vec2 point) const { return ToWorld().Inverse().Apply(point); }

    void SetSize(Vec2 fixed) { EditSizing().fixed = fixed; }
    void SetWidth(float fixed) { EditSizing().fixed.x = fixed; }
    void SetHeight(float fixed) { EditSizing().fixed.y = fixed; }
    const Sizing& GetSizing() const { return sizing; }
    Sizing& EditSizing();

    // Takes the widget out of its parent's layout. The anchors are fractions of the parent's rectangle. On an axis
    // where they differ the widget spans them, less the margin; otherwise its pivot lies on them.
    void SetAnchors(Vec2 min, Vec2 max, Insets margin = {});
    void Fill(Insets margin = {}) { SetAnchors({0, 0}, {1, 1}, margin); }
    void Pin(Vec2 point, Vec2 offset = {}); // lays this point of the widget on the same point of the parent
    const Rect& Anchors() const { return anchors; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction);

    const Layout& GetLayout() const { return layout; }
    void SetLayout(const Layout& value) { EditLayout() = value; }
    Layout& EditLayout();

    // The size that the widget would like, with its content and its sizing.
    float NaturalWidth();
    float HeightFor(float width);
    // The narrowest that the widget can be and still show its content whole: its fixed width, or what its children
    // ask for in its layout, and at least its minimum width.
    virtual float LeastWidth();

    // The active child widgets, from the back to the front. Canvases stand by themselves and are left out.
    const std::vector<Widget*>& ActiveWidgets();
    Widget* ParentWidget() const;

    // Draws the widget and its children, with the painter in the widget's own space.
    virtual void Render(Painter& painter);

    // The topmost widget that blocks the pointer at a point of this one's space.
    Widget* HitTest(Vec2 point);

    bool blocksPointer = false;
    bool masksChildren = false; // they are neither seen nor hit outside the rectangle

protected:
    virtual void Paint(Painter&) {}
    void RenderChildren(Painter& painter);

    // The size of what the widget holds: by default its children in their layout.
    virtual float ContentWidth();
    virtual float ContentHeight(float width);

    // Gives each child that is not anchored its rectangle, with Place.
    virtual void ArrangeChildren(Layout::Children children, const Rect& bounds);
    static void Place(Widget& child, const Rect& rect);

    // Where a widget stands that no parent lays out.
    virtual Rect PlaceAlone();

    // Call when the size of the content has changed.
    void Invalidate();

    Vec2 Origin() const override;
    void OnChildrenChanged() override;

private:
    void UpdateLayout() const;
    void ListChildren();
    Rect AnchoredIn(const Rect& parentBounds);

    Layout layout;
    Sizing sizing;
    Vec2 pivot = anchor::center;
    bool anchored = false;
    Rect anchors{anchor::center, anchor::center};
    Insets anchorMargin;

    bool childrenListed = false;
    std::vector<Widget*> activeChildren;
    std::vector<Widget*> laidOutChildren;

    Vec2 size;
    Vec2 origin;
    bool dirty = true;
    mutable std::uint64_t checkedAtChange = 0;
    std::optional<float> naturalWidth;
    std::optional<Vec2> lastMeasured;
};

} // namespace flonk
