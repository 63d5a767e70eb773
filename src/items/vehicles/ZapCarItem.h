#pragma once

#include "items/ItemPortrait.h"
#include "items/devices/RovingItem.h"
#include "items/shared/Configurable.h"
#include "items/vehicles/CarDrive.h"

namespace flonk {

class ZapGarageItem;

struct ZapCarItemExtraSpec {
    static constexpr auto kindName = "ZapCarItem";

    std::string bodyColor;   // a colour or "random"; anything else is "white"
    std::string moveDir;     // "up", "right" or "left"; anything else is "down"
    unsigned stageCount = 0; // the runs that it lasts; 0 is for ever

    void Fields(FieldVisitor& field) {
        field("bodyColor", bodyColor);
        field("moveDir", moveDir);
        field("stageCount", stageCount);
    }
};

// A car that makes a run of five steps ("budn, budn"), zapping what it meets and bouncing off what stays. A match
// pushes it away, and a zap sends it toward the nearest garage in line. It leaves the board through an open door.
class ZapCarItem : public Configurable<ZapCarItemExtraSpec, RovingItem> {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    static constexpr int baseMoveCount = 5;

    ZapCarItem() : Configurable("zapcar") {}
    static ItemPortrait GetPortrait(const std::string& extra);

    void UpdateConfig(const ExtraSpec& spec) override;
    ExtraSpec GetConfig() const override;

    bool IsCascadable() const override { return false; }
    bool IsZapAsyncing() const override { return budnCallback.IsHeld(); }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

    // Turns on the spot to face that side, or reports at once if it faces that way already. A turn that is still under
    // way is cut short, and its callback runs first, even when it was heading for the same side.
    void BudnTurn(Side side, VoidDelegate done);

protected:
    void SubclassInit(const std::string& extra) override { UpdateConfig(ParseExtraSpec(extra)); }
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override;
    void UpdateBodyColorSprite() override;

private:
    std::array<Side, 4> DrawDirectionOrder() const;
    std::optional<Side> GetZapGarageMoveDir() const;
    std::optional<Side> GetFreeMoveDir() const;
    bool CanMoveToward(Side side) const;

    void BudnBegin(Side side, VoidDelegate done);
    void BudnAdvance();
    void WaitFor(const Spot& ahead);
    void Bounce(Cell ahead, Callback<VoidDelegate> atContact = {});
    void Park(ZapGarageItem& garage);
    void EndStep();
    void EndRun();
    void FinishRun();

    CarDrive drive{*this, chassis};
    HeldCallback budnCallback{*this}; // for the length of a run
    int remMoveCount = 0;
    unsigned advanceRetryCount = 0; // only a free step restores its patience
};

} // namespace flonk
