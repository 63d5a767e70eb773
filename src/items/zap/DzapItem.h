#pragma once

#include "items/zap/ZapPowerItem.h"

namespace flonk {

// The diagonal zap: both its diagonals. Two of them fire all eight ways.
class DzapItem : public ZapPowerItem {
public:
    DzapItem();

protected:
    void CollectZap(MultiZapManager& collector) const override;
    void CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const override;
};

} // namespace flonk
