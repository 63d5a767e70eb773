/*
 * Wraps an item in layers and ties neighbouring bundles into groups through their buckles.
 * Settings arrive through UpdateConfig, and a bundle in play then registers with the board.
 * InitGroupId founds a group and AssignGroupId spreads it from neighbour to neighbour, with a
 * nonzero bundleGroupId marking those already reached. A zap must first pass the board's
 * ZapBundleGroup before it takes a layer, and the last layer gives way to the content.
 */
#include "items/blockers/BundleItem.h"

#include <utility>

#include "board/Board.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr auto stagePrefix = "items/bundle/stage";
constexpr float previewScale = 0.62f;
constexpr float previewOpacity = 0.9f;

// The order in which the buckles are followed.
constexpr Side walkOrder[] = {Side::Left, Side::Top, Side::Right, Side::Bottom};

} // namespace

BundleItem::BundleItem() : Configurable("bundleitem", ExtraSpec::kindName) {
    spriteRenderer->sprite = Sprite("items/bundleitem");
    stageSpriteRenderer = AddPicture("stageSpriteRenderer", "items/bundle/stage4", 1);
    // The active flag of each of these pictures is also the only record of whether that side is
    // buckled, so hiding one unbuckles it for GetConfig and for the group walk.
    for (const Side side : allSides) {
        buckleSpriteRenderers[side] = AddPicture("buckleSpriteRenderer", "items/bundle/buckle", 2);
        buckleSpriteRenderers[side]->SetRotation(RotationToward(side));
    }
}

ItemPortrait BundleItem::GetPortrait(const std::string& extra) {
    return ItemPortrait::Icon("bundleitem").Add(StageSpriteName(stagePrefix, ParseExtraSpec(extra).stageCount));
}

void BundleItem::SubclassInit(const std::string& extra) {
    UpdateConfig(ParseExtraSpec(extra));
    // Remembered, so that destruction unregisters only a bundle that was registered, and does so
    // once.
    isRegistered = IsInPlay(*this);
    if (isRegistered)
        board->RegisterBundle(this);
}

void BundleItem::SubclassPreDestroy() {
    if (std::exchange(isRegistered, false))
        board->UnregisterBundle(this);
}

void BundleItem::UpdateConfig(const ExtraSpec& spec) {
    SetStageCount(spec.stageCount);
    SetBuckle(Side::Left, spec.buckleLeft);
    SetBuckle(Side::Top, spec.buckleTop);
    SetBuckle(Side::Right, spec.buckleRight);
    SetBuckle(Side::Bottom, spec.buckleBottom);
    // Settings without a flavour leave the earlier content in place.
    if (!spec.itemFlavor.empty())
        SetContent({spec.itemFlavor, spec.itemColor, spec.itemExtra});
    // The preview is drawn from content, so it is refreshed after content is set.
    UpdateShowBundledItem();
}

BundleItemExtraSpec BundleItem::GetConfig() const {
    // The values are matched to the fields by position, so their order must follow the
    // declarations in BundleItemExtraSpec.
    return {GetStageCount(),         GetBuckle(Side::Left), GetBuckle(Side::Top), GetBuckle(Side::Right),
            GetBuckle(Side::Bottom), content.flavor,        content.color,        content.extra};
}

void BundleItem::ShowStage() {
    stageSpriteRenderer->sprite = StageSprite(stagePrefix);
}

void BundleItem::UpdateShowBundledItem() {
    if (!board->IsEditModeActive())
        return;
    // The preview is made on first need and reused by later updates.
    if (!bundledItemBackgroundSpriteRenderer)
        AddPreview();
    GameManager::GetItemThemeManager().SetItemRendererSprite(content.flavor, content.color, bundledItemSpriteRenderer,
                                                             bundledItemOverlaySpriteRenderer);
    bundledItemSpriteRenderer->color.a = bundledItemOverlaySpriteRenderer->color.a = previewOpacity;
    bundledItemBackgroundSpriteRenderer->SetActive(board->GetShowBundledItems());
}

void BundleItem::AddPreview() {
    // The item's two pictures are children of this badge, so they share its scale.
    const auto window =
        Add<SpriteRenderer>("bundledItemBackgroundSpriteRenderer", Sprite("items/badge"), layers::itemOverlays, 1);
    window->SetScale(previewScale);
    bundledItemBackgroundSpriteRenderer = window;
    bundledItemSpriteRenderer =
        window->Add<SpriteRenderer>("bundledItemSpriteRenderer", Sprite(), layers::itemOverlays, 2);
    bundledItemOverlaySpriteRenderer =
        window->Add<SpriteRenderer>("bundledItemOverlaySpriteRenderer", Sprite(), layers::itemOverlays, 3);
}

Ref<BundleItem> BundleItem::GetNeighbour(Side side) const {
    const Cell cell = GetCell() + stepToward[side];
    return board->GetMasterBundle(cell.col, cell.row);
}

// Take a row A, B, C with all the facing buckles on. Founded from B, the walk goes left to A,
// whose right buckle leads back to the already marked B, and then right to C. The group is {B, A,
// C}.
BundleItem::Group BundleItem::InitGroupId() {
    if (std::ranges::none_of(allSides, [this](Side side) { return GetBuckle(side); }))
        return {};
    if (bundleGroupId != 0) {
        Log("***Bundle.InitGroupId called when already assigned");
        return {};
    }

    // The founder is marked before the walk starts, so its neighbours do not add it a second time.
    bundleGroupId = id;
    Group group{this};
    for (const Side side : walkOrder) {
        if (!GetBuckle(side))
            continue;
        // A founder's buckle that leads to no bundle is taken off, which also hides its picture.
        // AssignGroupId passes over such a buckle and leaves it on.
        if (const Ref<BundleItem> next = GetNeighbour(side))
            next->AssignGroupId(id, group);
        else
            SetBuckle(side, false);
    }
    return group;
}

// The walk follows only each bundle's own buckles. In a ring it comes back to the first bundle's other neighbour by
// another way, and that neighbour says so.
void BundleItem::AssignGroupId(unsigned groupId, Group& group) {
    // This check ends the recursion in a ring and keeps a bundle from entering the group twice.
    if (bundleGroupId != 0) {
        Log("***Bundle.AssignGroupId called when already assigned");
        return;
    }
    bundleGroupId = groupId;
    group.push_back(this);
    for (const Side side : walkOrder)
        if (const Ref<BundleItem> next = GetNeighbour(side); GetBuckle(side) && next && next->bundleGroupId == 0)
            next->AssignGroupId(groupId, group);
}

// A member takes one layer from each zap of its group, however often that zap reaches it.
bool BundleItem::IsZappable() const {
    return ContainerItem::IsZappable() && !board->HasBundleGroupZapReached(*this);
}

void BundleItem::SafetyWrappedZap(VoidDelegate done) {
    // When the board refuses the zap, the bundle keeps its layer, but done must still run.
    if (!board->ZapBundleGroup(this))
        return done();
    ContainerItem::SafetyWrappedZap(std::move(done));
}

void BundleItem::LoseLastLayer(VoidDelegate done) {
    board->PlaySoundItemOpen();
    // The content is made only after the zap animation. An empty bundle has nothing to hatch, and
    // done runs either way.
    PlayZapAnimation(Held([this, done] {
        if (const Ref<Item> item = CreateContent())
            item->PlayHatchAnimation();
        done();
    }));
}

// A buckle shows only between two bundles: a pair, side by side.
std::vector<BundleItem::ExtraSpec> BundleItem::GetLookSettings() {
    ExtraSpec left = ExtraSpec::Default();
    ExtraSpec right = left;
    left.buckleRight = true;
    right.buckleLeft = true;
    return {left, right};
}

} // namespace flonk
