#pragma once

#include "items/ItemPortrait.h"
#include "items/shared/StagedItem.h"

namespace flonk {

// A piece that stands in the way until it is worn down: each zap, and each match beside it, takes one layer. It holds
// its cell against gravity and the player's finger, and its end does not count as a zap of the cell.
class BlockerItem : public StagedItem {
public:
    bool IsCascadable() const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsMatchable() const override { return false; }
    bool IsShufflable() const override { return false; }
    bool IsZappable() const override { return Item::IsZappable() && !IsSpent(); }
    bool SuppressSpotZapOnDestroyItem() const override { return true; }
    int GetZapScoreValue() const override { return 1000; }
    bool IsMatchListener() const override { return !IsSpent(); }
    void MatchListenerNotify(int matchCol, int matchRow, VoidDelegate done) override;

protected:
    BlockerItem(std::string flavor, std::string_view kindName);

    virtual void LoseLastLayer(VoidDelegate done) { PlayZapAnimation(std::move(done)); }

    void InitColor() override {}
    void SafetyWrappedZap(VoidDelegate done) override;

    // Gives a layer back. Only a kind that is augmentable is asked to.
    void SafetyWrappedAugment(VoidDelegate done) override;

private:
    void SqueezeIntoStage(VoidDelegate done);

    const std::string_view kindName;
};

} // namespace flonk
