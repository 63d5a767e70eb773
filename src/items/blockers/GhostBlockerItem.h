#pragma once

#include "items/blockers/WanderingItem.h"
#include "items/shared/Chargeable.h"
#include "items/shared/Configurable.h"

namespace flonk {

class WorldText;

struct GhostBlockerItemExtraSpec {
    static constexpr auto kindName = "GhostBlockerItem";
    static GhostBlockerItemExtraSpec Default() { return {.stageCount = 5, .floatFactor = 5}; }

    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("floatFactor", floatFactor);
        field("targetItemFlavor", targetItemFlavor);
        field("activationSeq", activationSeq);
    }

    unsigned stageCount = 0;
    unsigned floatFactor = 0;     // the chance of floating after a move, in tenths
    std::string targetItemFlavor; // a flavour, a colour of plain piece, or empty for a colour drawn at random
    unsigned activationSeq = 0;
};

// A blocker that floats diagonally, and that matches pass by. It loses a layer to each zap, and to each item of its
// target kind that is zapped anywhere on the board. It sleeps until all ghosts with a lower number are gone.
class GhostBlockerItem : public Configurable<GhostBlockerItemExtraSpec, WanderingItem>, public Chargeable {
public:
    static constexpr unsigned maxValidActivationSeq = 99;

    GhostBlockerItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;
    unsigned GetFloatFactor() const { return GetWanderFactor(); }
    const std::string& GetTargetItemFlavor() const { return origTargetItemFlavor; }

    bool IsZappable() const override { return WanderingItem::IsZappable() && isAwake; }
    bool IsCaboosable() const override { return isAwake; }
    bool IsMatchListener() const override { return false; }
    bool SuppressItemZapSound() const override { return true; }
    bool IsZapAsyncing() const override { return IsWandering() || consumeInProgressCount > 0; }

    bool ConsumeZappedItem(Ref<Item> item, VoidDelegate done) override;
    unsigned GetActivationSeq() const override { return activationSeq; }
    void TransitionToDormant() override { SetAwake(false); }
    void TransitionToActive() override { SetAwake(true); }

    // The cells that ghosts are floating to, and which ghost goes where.
    Ref<WanderingItem> GetFloatDibs(int col, int row) const { return GetDibs({col, row}); }
    void SetFloatDibs(int col, int row, Ref<WanderingItem> ghost) { SetDibs({col, row}, std::move(ghost)); }
    void ClearFloatDibs(int col, int row) { ClearDibs({col, row}); }

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCaboose(VoidDelegate done) override { MaybeScheduleWander(std::move(done)); }
    void LoseLastLayer(VoidDelegate done) override;
    void ShowStage() override;
    CellList GetWanderSteps() const override;
    bool CanChangePlacesWith(const Item& other) const override;
    void PlayWanderSound() override;

private:
    void SetTarget(const std::string& setting);
    bool Wants(const Item& item) const;
    void SetAwake(bool awake);
    void Unregister();
    void ShowActivationSeq();
    void InitTargetItemSprite();
    void PulseTarget();

    Ref<SpriteRenderer> stageSpriteRenderer;
    Ref<SpriteRenderer> targetItemSpriteRenderer;
    Ref<SpriteRenderer> inactiveSpriteRenderer;
    Ref<WorldText> editorActivationSeqText;
    std::string origTargetItemFlavor; // as it was set
    std::string targetItemFlavor;
    std::string targetItemColor; // of a plain piece
    unsigned activationSeq = 0;
    bool isRegistered = false;
    bool isAwake = true;
    int consumeInProgressCount = 0;
    double targetItemFadeStartTime = 0;
};

} // namespace flonk
