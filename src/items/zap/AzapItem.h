#pragma once

#include "items/zap/ZapPowerItem.h"

namespace flonk {

// The area zap: the eight cells around it. In a combination it widens the other item's pattern.
class AzapItem : public ZapPowerItem {
public:
    AzapItem();

protected:
    void CollectZap(MultiZapManager& collector) const override;
    void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const override;
};

} // namespace flonk
