#pragma once

#include "engine/draw/Drawable.h"
#include "engine/ui/Widget.h"

namespace flonk {

// The root of a tree of widgets. It covers the screen wherever it hangs in the scene, and is drawn and hit by its
// sorting layer and order, and then by its place in the tree. Set blocksPointer to keep taps from what lies behind.
class Canvas : public Widget, public Drawable {
public:
    explicit Canvas(int order = 0, SortingLayer layer = uiLayer);
    ~Canvas() override;

    // The canvases that are shown, from the back to the front.
    static std::vector<Canvas*> Shown();

    // The topmost widget of any canvas that blocks the pointer at a point.
    static Widget* WidgetAt(Vec2 canvasPoint);

    Drawable* AsDrawable() override { return this; }
    void Draw(Painter& painter) override { Render(painter); }

protected:
    Rect PlaceAlone() override;
};

} // namespace flonk
