#pragma once

#include "items/blockers/ContainerItem.h"
#include "items/shared/Configurable.h"
#include "items/shared/Sides.h"

namespace flonk {

struct BundleItemExtraSpec {
    static constexpr auto kindName = "BundleItem";
    static BundleItemExtraSpec Default() {
        return {.stageCount = 5, .itemFlavor = "randomitem", .itemColor = "symbol"};
    }

    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("buckleLeft", buckleLeft);
        field("buckleTop", buckleTop);
        field("buckleRight", buckleRight);
        field("buckleBottom", buckleBottom);
        field("itemFlavor", itemFlavor);
        field("itemColor", itemColor);
        field("itemExtra", itemExtra);
    }

    unsigned stageCount = 0;
    bool buckleLeft = false;
    bool buckleTop = false;
    bool buckleRight = false;
    bool buckleBottom = false;
    std::string itemFlavor;
    std::string itemColor; // for a "randomitem", the flavour
    std::string itemExtra;
};

// A parcel that hides the item it wraps. Bundles that are buckled together form a group, and lose their layers
// together: the board keeps the groups, and passes a zap of one member on to the others.
class BundleItem : public Configurable<BundleItemExtraSpec, ContainerItem> {
public:
    // The settings that change its picture, for the gallery: two bundles buckled together.
    static std::vector<ExtraSpec> GetLookSettings();
    using Group = std::vector<Ref<BundleItem>>;

    BundleItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override;
    void SetStage(int newStage) { SetStageWithinLayers("BundleItem", newStage); }
    ExtraSpec GetConfig() const override;
    const std::string& GetBundledItemFlavor() const { return content.flavor; }
    const std::string& GetBundledItemColor() const { return content.color; }
    const std::string& GetBundledItemExtra() const { return content.extra; }

    // In the editor, shows or hides what is inside, as the board's GetShowBundledItems says.
    void UpdateShowBundledItem();

    bool GetBuckle(Side side) const { return buckleSpriteRenderers[side]->IsActive(); }
    void SetBuckle(Side side, bool isBuckled) { buckleSpriteRenderers[side]->SetActive(isBuckled); }

    // 0 means that it is in no group.
    unsigned GetGroupId() const { return bundleGroupId; }
    void ClearGroupId() { bundleGroupId = 0; }

    // Founds a group of all the bundles that its buckles lead to, itself first. Empty if it has no buckle.
    Group InitGroupId();

    bool IsZappable() const override;
    bool SuppressItemZapSound() const override { return true; }

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassPreDestroy() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void LoseLastLayer(VoidDelegate done) override;
    void ShowStage() override;

private:
    void AddPreview();
    Ref<BundleItem> GetNeighbour(Side side) const;
    void AssignGroupId(unsigned groupId, Group& group);

    Ref<SpriteRenderer> stageSpriteRenderer;
    Sides<Ref<Node>> buckleSpriteRenderers;
    Ref<SpriteRenderer> bundledItemBackgroundSpriteRenderer;
    Ref<SpriteRenderer> bundledItemSpriteRenderer;
    Ref<SpriteRenderer> bundledItemOverlaySpriteRenderer;
    unsigned bundleGroupId = 0;
    bool isRegistered = false; // with the board's grid of bundles, which a bundle in the editor stays out of
};

} // namespace flonk
