#pragma once

#include "items/ItemPortrait.h"
#include "items/shared/Chargeable.h"
#include "items/shared/Configurable.h"
#include "items/shared/FillColors.h"
#include "items/shared/Sides.h"
#include "items/shared/StagedItem.h"
#include "items/shared/Turner.h"

namespace flonk {

class PelletBadge;
class RotationMarker;
class WorldText;

struct ZapFillGunItemExtraSpec {
    static constexpr auto kindName = "ZapFillGunItem";

    std::string fillItemColors; // one colour for all bars, or up to six with commas between
    unsigned stageCount = 0;    // the shots that it lasts; 0 is for ever
    std::string triggerSide;    // empty is "bottom"
    std::string pelletFlavor;   // empty zaps
    unsigned activationSeq = 0;
    std::string cabooseRotation;

    void Fields(FieldVisitor& field) {
        field("fillItemColors", fillItemColors);
        field("stageCount", stageCount);
        field("triggerSide", triggerSide);
        field("pelletFlavor", pelletFlavor);
        field("activationSeq", activationSeq);
        field("cabooseRotation", cabooseRotation);
    }
};

// A fixed gun with six bars, each of which wants a zapped item of its colour; a zap of the gun fills one too. The
// sixth fires a line away from the trigger. The gun sleeps until all guns with a lower activation number have gone.
class ZapFillGunItem : public Configurable<ZapFillGunItemExtraSpec, StagedItem>, public Chargeable {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    static constexpr unsigned maxBars = fillColorCount;
    static constexpr unsigned maxValidActivationSeq = 99;

    ZapFillGunItem();
    static ItemPortrait GetPortrait(const std::string& extra);

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;
    const FillColors& GetFillItemColors() const { return fillItemColors; }

    // Charges that are still on their way do not count for these two. A full gun wants the empty text.
    std::string GetNextFillBarColor() const { return GetBarColor(fillBar); }
    unsigned GetRemainingFillBars() const { return maxBars - fillBar; }

    // Where the trigger is now, and the side on which the settings have it begin.
    Side GetTargetSide() const { return targetSide; }
    const std::string& GetTriggerSide() const { return triggerSide; }

    bool ConsumeZappedItem(Ref<Item> item, VoidDelegate done) override;
    unsigned GetActivationSeq() const override { return activationSeq; }
    void TransitionToDormant() override { ResetBarSprites(); }
    void TransitionToActive() override;

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsZappable() const override { return Item::IsZappable() && IsAwake(); }
    bool IsIndestructible() const override { return !IsStaged(); }
    bool IsCaboosable() const override { return !cabooseRotation.empty() && IsAwake(); }
    bool ZapDestroysItem() const override { return IsSpent(); }
    int GetZapScoreValue() const override { return IsSpent() ? 1000 : 0; }

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCaboose(VoidDelegate done) override;
    void ShowStage() override;

private:
    struct Bar {
        Ref<SpriteRenderer> icon; // of the colour that it wants
        Ref<SpriteRenderer> fill;
        Color iconTint;
    };

    bool IsAwake() const;
    std::string GetBarColor(unsigned bar) const;
    void ResetBarSprites();
    void FillBarBegin(Ref<Item> item, VoidDelegate done);
    void FillBarEnd(VoidDelegate done);
    void Fire(VoidDelegate done);
    void DoneFiring();

    void UpdateSprites();
    void UpdateTriggerSprite(bool isFiring);
    void InitTriggerDirection();
    void KeepMarksUpright();
    void PulseBars();

    Ref<SpriteRenderer> baseSpriteRenderer;
    Ref<SpriteRenderer> triggerSpriteRenderer;
    Ref<SpriteRenderer> stageSpriteRenderer;
    Ref<SpriteRenderer> inactiveSpriteRenderer;
    Ref<PelletBadge> pelletBadge;
    Ref<RotationMarker> rotationMarker;
    Ref<WorldText> editorActivationSeqText;
    std::array<Bar, maxBars> bars;

    FillColors fillItemColors;
    std::string triggerSide = "bottom";
    std::string pelletFlavor;
    unsigned activationSeq = 0;
    std::string cabooseRotation;

    unsigned pendBar = 0; // the bars that are filled, or promised to a charge on its way
    unsigned fillBar = 0;
    std::string randomBarColor; // what the "random" bars want until the next shot
    Side targetSide = Side::Bottom;
    Turner turner{*this};
};

} // namespace flonk
