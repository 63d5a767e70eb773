#pragma once

#include "items/zap/ZapPowerItem.h"

namespace flonk {

// The cross zap: its row and its column. With another, or with a diagonal zap, it fires all eight ways.
class HVzapItem : public ZapPowerItem {
public:
    HVzapItem();

protected:
    void CollectZap(MultiZapManager& collector) const override;
    void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const override;
};

} // namespace flonk
