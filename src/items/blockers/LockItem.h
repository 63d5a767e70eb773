#pragma once

#include "items/blockers/ContainerItem.h"
#include "items/shared/Configurable.h"

namespace flonk {

struct LockItemExtraSpec {
    static constexpr auto kindName = "LockItem";
    static LockItemExtraSpec Default() { return {5, "randomitem", "symbol", ""}; }

    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("itemFlavor", itemFlavor);
        field("itemColor", itemColor);
        field("itemExtra", itemExtra);
    }

    unsigned stageCount = 0;
    std::string itemFlavor;
    std::string itemColor; // for a "randomitem", the flavour
    std::string itemExtra;
};

// A glass case that shows the item it holds. A random item is therefore settled as soon as the level starts.
class LockItem : public Configurable<LockItemExtraSpec, ContainerItem> {
public:
    LockItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return {GetStageCount(), content.flavor, content.color, content.extra}; }
    const std::string& GetLockedItemFlavor() const { return content.flavor; }
    const std::string& GetLockedItemColor() const { return content.color; }
    const std::string& GetLockedItemExtra() const { return content.extra; }

    // The goal that zapping the held item would count toward.
    std::string GetLockedItemZapMapKey() const;

protected:
    void SubclassInit(const std::string& extra) override { UpdateConfig(ParseExtraSpec(extra)); }
    void LoseLastLayer(VoidDelegate done) override;
    void ShowStage() override;

private:
    void InitLockItemSprite();

    Ref<SpriteRenderer> lockSpriteRenderer;
};

} // namespace flonk
