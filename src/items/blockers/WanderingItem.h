#pragma once

#include "items/blockers/BlockerItem.h"
#include "items/shared/HeldCallback.h"

namespace flonk {

struct WanderPlans;

// A blocker that moves by itself, one cell at a time, changing places with what stands there. Those of a kind that
// decide to move after the same turn set off one shortly after another. None can be zapped from then until it arrives.
class WanderingItem : public BlockerItem {
public:
    bool IsWandering() const { return isUnderWay || delayedWanderCallback.IsHeld(); }
    bool IsZappable() const override { return BlockerItem::IsZappable() && !IsWandering(); }
    bool IsZapAsyncing() const override { return IsWandering(); }

    // Which one of this kind has claimed a cell as the end of its move: none while nobody has. A second claim on a
    // claimed cell, a claim for nobody, or letting go of a cell that nobody has claimed changes nothing, and is logged.
    Ref<WanderingItem> GetDibs(Cell cell) const;
    void SetDibs(Cell cell, Ref<WanderingItem> claimant);
    void ClearDibs(Cell cell);

protected:
    using BlockerItem::BlockerItem;

    // The chance of moving after a turn, in tenths. Anything outside 1 to 9 means the default.
    static constexpr unsigned defaultWanderFactor = 5;
    unsigned GetWanderFactor() const { return wanderFactor; }
    void SetWanderFactor(unsigned factor);

    // The steps that it would take now, if nothing were in the way.
    virtual CellList GetWanderSteps() const = 0;
    virtual bool CanChangePlacesWith(const Item& other) const;
    virtual void PlayWanderSound() = 0;

    void MaybeScheduleWander(VoidDelegate done);

    // Takes one of the steps that are open, if any is.
    void Wander(CellList steps, VoidDelegate done);

    void SubclassUpdate() override;
    void SubclassPreDestroy() override;

private:
    WanderPlans& GetPlans() const;
    void DecDelayedCount();
    bool IsFreeToLeave() const;
    bool CanEnter(Cell cell) const;
    void MoveTo(Cell cell, VoidDelegate done);

    unsigned wanderFactor = defaultWanderFactor;
    bool isUnderWay = false;
    Cell wanderTarget;
    double delayedWanderTime = 0;
    HeldCallback delayedWanderCallback{*this};
};

} // namespace flonk
