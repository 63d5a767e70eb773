#pragma once

#include <optional>

#include "foundation/utils/MathPath.h"
#include "items/devices/RovingItem.h"
#include "items/shared/Configurable.h"
#include "items/shared/HeldCallback.h"

namespace flonk {

struct SortingLayer;

struct ZapBugItemExtraSpec {
    static constexpr auto kindName = "ZapBugItem";

    std::string bodyColor;   // a colour or "random"; anything else is "white"
    unsigned stageCount = 0; // the flights that it lasts; 0 is for ever

    void Fields(FieldVisitor& field) {
        field("bodyColor", bodyColor);
        field("stageCount", stageCount);
    }
};

// A beetle that flies to a cell of its own choosing, zaps what is there and settles in its place. Only its body makes
// the flight: the item stays in its old cell, and may even fall, until the landing.
class ZapBugItem : public Configurable<ZapBugItemExtraSpec, RovingItem> {
public:
    // The settings that change its picture, for the gallery.
    static std::vector<ExtraSpec> GetLookSettings();
    ZapBugItem();

    void UpdateConfig(const ExtraSpec& spec) override { Configure(spec.bodyColor, spec.stageCount); }
    ExtraSpec GetConfig() const override { return {GetBodyColor(), GetStageCount()}; }

    bool IsShufflable() const override { return false; }
    bool IsZapAsyncing() const override { return flight.has_value(); }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;
    void OnDestroy() override;

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassPreDestroy() override;
    void SubclassUpdate() override;
    void SafetyWrappedZap(VoidDelegate done) override { FlyBegin(std::move(done)); }
    void UpdateBodyColorSprite() override;

private:
    // It takes off on the step after the zap.
    enum class Phase { Begun, Shake, Turn, Fly, Rest };

    struct Flight {
        Cell target;
        MathPathBezierCubic path;
        Phase phase = Phase::Begun;
        double phaseEnd = 0; // the game time at which the phase is over
        float flyTimeDelta = 0;
        bool holdsTarget = true;
        bool awaitsTarget = false; // landed, while another zap finishes with the item there
    };

    std::optional<Cell> DrawTarget() const;
    MathPathBezierCubic PlanPath(Cell targetCell) const;
    void FlyBegin(VoidDelegate done);
    void FlyAdvance();
    void Enter(Phase phase, float seconds = 0);
    void FlyEnd();
    void ZapTarget();
    void Settle();
    void ReleaseTarget();
    void SetBodyLayer(const SortingLayer& layer);

    std::optional<Flight> flight;
    HeldCallback flyCallback{*this}; // until it is in the air
};

} // namespace flonk
