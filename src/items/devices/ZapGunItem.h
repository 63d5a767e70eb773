#pragma once

#include "items/ItemPortrait.h"
#include "items/shared/Configurable.h"
#include "items/shared/Cooldown.h"
#include "items/shared/Sides.h"
#include "items/shared/Turner.h"

namespace flonk {

class PelletBadge;
class RotationMarker;

struct ZapGunItemExtraSpec {
    static constexpr auto kindName = "ZapGunItem";
    static ZapGunItemExtraSpec Default() { return {true, true, true, true}; }

    bool triggerTop = false;
    bool triggerBottom = false;
    bool triggerLeft = false;
    bool triggerRight = false;
    std::string cabooseRotation;
    std::string pelletFlavor; // for every trigger that has none of its own; empty zaps
    std::string pelletTopFlavor;
    std::string pelletBottomFlavor;
    std::string pelletLeftFlavor;
    std::string pelletRightFlavor;

    void Fields(FieldVisitor& field) {
        field("triggerTop", triggerTop);
        field("triggerBottom", triggerBottom);
        field("triggerLeft", triggerLeft);
        field("triggerRight", triggerRight);
        field("cabooseRotation", cabooseRotation);
        field("pelletFlavor", pelletFlavor);
        field("pelletTopFlavor", pelletTopFlavor);
        field("pelletBottomFlavor", pelletBottomFlavor);
        field("pelletLeftFlavor", pelletLeftFlavor);
        field("pelletRightFlavor", pelletRightFlavor);
    }
};

// A fixed gun with a trigger on each side. A match against a trigger fires a line out of the opposite side, and a zap
// pulls any one of them. When the gun turns, the triggers take their pellet flavours with them.
class ZapGunItem : public Configurable<ZapGunItemExtraSpec> {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    ZapGunItem();
    static ItemPortrait GetPortrait(const std::string& extra);

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;
    bool HasTrigger(Side side) const { return triggers[side]; }

    // The layout as it stands now, turned with the gun.
    bool GetTriggerTop() const { return triggers[Side::Top]; }
    bool GetTriggerBottom() const { return triggers[Side::Bottom]; }
    bool GetTriggerLeft() const { return triggers[Side::Left]; }
    bool GetTriggerRight() const { return triggers[Side::Right]; }
    const std::string& GetCabooseRotation() const { return cabooseRotation; }
    const std::string& GetPelletFlavor() const { return pelletFlavor; }
    const std::string& GetPelletTopFlavor() const { return sideFlavors[Side::Top]; }
    const std::string& GetPelletBottomFlavor() const { return sideFlavors[Side::Bottom]; }
    const std::string& GetPelletLeftFlavor() const { return sideFlavors[Side::Left]; }
    const std::string& GetPelletRightFlavor() const { return sideFlavors[Side::Right]; }

    // What a zap pulls if the gun stands on this cell: any trigger that has something to fire over.
    std::optional<Side> DrawTrigger(Cell cell) const;

    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsZappable() const override;
    bool IsIndestructible() const override { return true; }
    bool IsCaboosable() const override { return !cabooseRotation.empty(); }
    bool IsMatchListener() const override { return true; }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    void InitColor() override {}
    void SubclassInit(const std::string& extra) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void SafetyWrappedCaboose(VoidDelegate done) override;

private:
    void Fire(std::optional<Side> trigger, VoidDelegate done);
    void PostMoveCallback() { cooldown.End(); }
    void FinishTurn(float degrees);
    void UpdatePelletSprites();
    void UpdateTriggerSprites();

    Ref<SpriteRenderer> baseSpriteRenderer;
    Sides<Ref<SpriteRenderer>> triggerSpriteRenderers;
    Ref<PelletBadge> pelletBadge;
    Sides<Ref<PelletBadge>> sideBadges;
    Ref<RotationMarker> rotationMarker;

    Sides<bool> triggers{{true, true, true, true}};
    std::string pelletFlavor;
    Sides<std::string> sideFlavors;
    std::string cabooseRotation;

    Cooldown cooldown;
    bool needCooldownSpriteUpdate = false; // the looks change when the cooldown ends
    Turner turner{*this};
};

} // namespace flonk
