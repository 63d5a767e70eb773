/*
 * Keeps a list of the living canvases, which the constructor and the destructor maintain, and
 * answers from it which are shown and which widget a point hits. Shown sorts from back to front,
 * and WidgetAt walks that same order backwards, so that what is drawn on top is hit first.
 */
#include "engine/ui/Canvas.h"

#include "engine/draw/Screen.h"

namespace flonk {
namespace {

std::vector<Canvas*>& AllCanvases() {
    // Never freed: the last scene may end after this file's statics have.
    static auto* canvases = new std::vector<Canvas*>;
    return *canvases;
}

// Ranks compare element by element: layer depth, order, then sibling indices from the root down.
// At equal layer and order a nested canvas ranks after the one around it, because its rank is the
// longer one.
std::vector<int> DrawingRank(const Canvas* canvas) {
    std::vector<int> rank;
    for (const Node* node = canvas; node; node = node->Parent().Get())
        rank.insert(rank.begin(), node->SiblingIndex());
    rank.insert(rank.begin(), {canvas->GetSortingLayer().depth, canvas->GetSortingOrder()});
    return rank;
}

} // namespace

Canvas::Canvas(int order, SortingLayer layer) : Drawable(layer, order) {
    UseOwnSpace();
    AllCanvases().push_back(this);
}

Canvas::~Canvas() {
    std::erase(AllCanvases(), this);
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown = AllCanvases();
    std::erase_if(shown, [](const Canvas* canvas) { return !canvas->IsShown(); });
    std::ranges::sort(shown, {}, DrawingRank);
    return shown;
}

Widget* Canvas::WidgetAt(Vec2 canvasPoint) {
    const std::vector<Canvas*> shown = Shown();
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas)
        if (Widget* hit = (*canvas)->HitTest((*canvas)->CanvasToLocal(canvasPoint)))
            return hit;
    return nullptr;
}

Rect Canvas::PlaceAlone() {
    return Screen::CanvasRect();
}

} // namespace flonk
