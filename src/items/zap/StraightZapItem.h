#pragma once

#include "items/zap/ZapPowerItem.h"

namespace flonk {

// The row zap and the column zap, which are one piece turned two ways. Any two of them make a cross zap; with a cross
// or a diagonal zap, one adds a line to that pattern.
class StraightZapItem : public ZapPowerItem {
protected:
    explicit StraightZapItem(bool isHorizontal);

    void CollectZap(MultiZapManager& collector) const override;
    void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const override;
    void Combine(Ref<Item> target, VoidDelegate done) override;

private:
    bool isHorizontal;
};

class HzapItem : public StraightZapItem {
public:
    HzapItem() : StraightZapItem(true) {}
};

class VzapItem : public StraightZapItem {
public:
    VzapItem() : StraightZapItem(false) {}
};

} // namespace flonk
