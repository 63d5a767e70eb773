#pragma once

#include <optional>

#include "items/zap/ZapPowerItem.h"

namespace flonk {

// The target zap: one pellet to the cell that does most for the goals. Two of them hit three cells; with any other
// zap item, it carries that item to the best cell and sets it off there.
class TzapItem : public ZapPowerItem {
public:
    TzapItem();

    // Fixes the target for good, whatever the goals say.
    void PresetTargetItemPos(Cell cell) { presetTargetItemPos = cell; }

protected:
    void CollectZap(MultiZapManager& collector) const override;
    void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const override;
    void Combine(Ref<Item> target, VoidDelegate done) override;
    void SafetyWrappedZap(VoidDelegate done) override;

private:
    void ShootAt(Cell cell, VoidDelegate landed);
    bool CanDeliverTo(Cell cell) const;
    void Deliver(Item& cargo, Cell cell, VoidDelegate done);

    std::optional<Cell> presetTargetItemPos;
};

} // namespace flonk
