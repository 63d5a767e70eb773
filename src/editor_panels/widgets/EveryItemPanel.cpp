/*
 * Builds a real item under a hidden node and paints it by walking its node tree. SetItem replaces
 * the item, and Paint collects its active drawables with their accumulated place and opacity,
 * sorts them by depth and draws them inside the panel's bounds.
 */
#include "editor_panels/widgets/EveryItemPanel.h"

#include <algorithm>

#include "board/Board.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Templates.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

struct Layer {
    Drawable* drawable;
    Affine place;
    float opacity;

    std::pair<int, int> Depth() const { return {drawable->GetSortingLayer().depth, drawable->GetSortingOrder()}; }
};

void CollectLayers(Node& node, const Affine& parentPlace, float parentOpacity, std::vector<Layer>& layers) {
    // An inactive node cuts off its whole subtree, even children that are active themselves.
    if (!node.IsActive())
        return;
    const Affine place = parentPlace * node.ToParent();
    // Opacities multiply down the tree: 0.5 inside 0.5 is drawn at 0.25.
    const float opacity = parentOpacity * node.Opacity();
    if (Drawable* drawable = node.AsDrawable())
        layers.push_back({drawable, place, opacity});
    for (const Ref<Node>& child : node.ChildList())
        CollectLayers(*child, place, opacity, layers);
}

} // namespace

EveryItemPanel::EveryItemPanel(float side) : backstage(AddHidden("backstage")) {
    SetSize({side, side});
}

void EveryItemPanel::SetItem(const PickedItem& item, Ref<Board> board) {
    // The old item goes first, so the backstage holds one at most. A flavour without a template
    // leaves the model null, and Paint then draws nothing.
    backstage->DestroyChildren();
    const ObjectTemplate* itemTemplate = GameManager::GetItemThemeManager().GetActiveThemeItemTemplate(item.flavor);
    model = itemTemplate ? itemTemplate->Create<Item>(*backstage) : nullptr;
    if (model)
        model->Init(item.color, -1, -1, nullptr, board, true, item.extra);
}

void EveryItemPanel::Paint(Painter& painter) {
    if (!model)
        return;
    std::vector<Layer> layers;
    CollectLayers(*model, Affine::From(Bounds().Center(), 0, Size()), 1, layers);
    // Depth pairs compare by sorting layer first, so {0, 99} is drawn before {1, 0}. The sort must
    // be stable: equal depths keep tree order, with a parent beneath its children.
    std::ranges::stable_sort(layers, {}, &Layer::Depth);
    for (const Layer& layer : layers) {
        const Painter::Scope scope(painter);
        painter.Concat(layer.place);
        painter.Fade(layer.opacity);
        layer.drawable->Draw(painter);
    }
}

} // namespace flonk
