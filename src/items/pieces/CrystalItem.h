#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "items/ItemPortrait.h"
#include "items/shared/Configurable.h"
#include "items/shared/StageCountExtraSpec.h"
#include "items/shared/StagedItem.h"

namespace flonk {

class ColorEmblem;

struct CrystalItemExtraSpec : StageCountExtraSpec<CrystalItemExtraSpec> {
    static constexpr auto kindName = "CrystalItem";
};

// A piece that matches by colour and takes several zaps. Each but the last flashes it white and into another colour.
class CrystalItem : public Configurable<CrystalItemExtraSpec, StagedItem> {
public:
    CrystalItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override { SetStageCount(spec.stageCount); }
    void SetStage(int newStage) { SetStageWithinLayers("CrystalItem", newStage); }
    ExtraSpec GetConfig() const override { return {{GetStageCount()}}; }

    bool IsZappable() const override { return Item::IsZappable() && !IsSpent(); }
    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return 1000; }

protected:
    void InitColor() override;
    void SubclassClone(Item& clone) override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void ShowStage() override;

private:
    // The way of the body's tint through white.
    struct Blend {
        Color from;
        Color to;
        double startTime;
        float halfTime;
    };

    void BlendTo(Color endColor);

    Ref<SpriteRenderer> stageSpriteRenderer;
    Ref<ColorEmblem> emblem;
    std::optional<Blend> blend;
};

} // namespace flonk
