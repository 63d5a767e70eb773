#pragma once

#include "items/ItemPortrait.h"
#include "items/shared/Configurable.h"
#include "items/shared/Cooldown.h"
#include "items/shared/Sides.h"
#include "items/shared/StagedItem.h"
#include "items/shared/Turner.h"

namespace flonk {

class PelletBadge;
class RotationMarker;

struct FactoryItemExtraSpec {
    static constexpr auto kindName = "FactoryItem";
    static FactoryItemExtraSpec Default() { return {.stageCount = 5}; }

    void Fields(FieldVisitor& field) {
        field("stageCount", stageCount);
        field("pelletFlavor", pelletFlavor);
        field("baseDir", baseDir);
        field("cabooseRotation", cabooseRotation);
    }

    unsigned stageCount = 0; // the zaps that it takes to start
    std::string pelletFlavor;
    std::string baseDir;         // "left", "down", "right", or anything else for up
    std::string cabooseRotation; // "cw", "ccw", "random", or empty for none
};

// A fixed machine that lies dormant until zaps have charged it. From then on each zap makes it fire at the five cells
// beside and in front of it, and it may make a quarter turn after every move. Its stage goes on counting its shots.
class FactoryItem : public Configurable<FactoryItemExtraSpec, StagedItem> {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    FactoryItem();

    static ItemPortrait GetPortrait(const std::string& extra);
    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override { return {GetStageCount(), pelletFlavor, baseDir, cabooseRotation}; }
    const std::string& GetPelletFlavor() const { return pelletFlavor; }
    const std::string& GetBaseDir() const { return baseDir; }
    const std::string& GetCabooseRotation() const { return cabooseRotation; }
    bool IsDormant() const { return isDormant; }
    std::string GetTargetSide() const { return std::string(sideNames[facing]); }

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsZappable() const override;
    bool IsIndestructible() const override { return true; }
    bool IsCaboosable() const override { return !isDormant && !cabooseRotation.empty(); }
    bool ZapDestroysItem() const override { return false; }
    bool IsZapAsyncing() const override { return isZapAsyncing; }
    int GetZapScoreValue() const override { return isDormant ? 0 : 1000; }
    bool IsMatchListener() const override { return true; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override { turner.Update(); }
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCaboose(VoidDelegate done) override;
    void ShowStage() override;

private:
    void Face(Side side);
    void Charge(VoidDelegate done);
    void Fire(VoidDelegate done);
    void PostMoveCallback() { cooldown.End(); }

    Ref<SpriteRenderer> stageSpriteRenderer;
    Ref<RotationMarker> rotationMarker;
    Ref<PelletBadge> pelletBadge;
    std::string pelletFlavor;
    std::string baseDir;
    std::string cabooseRotation;
    Side facing = Side::Top;
    bool isDormant = true;
    bool isZapAsyncing = false;
    int shotCount = 0;
    Cooldown cooldown;
    Turner turner{*this};
};

} // namespace flonk
