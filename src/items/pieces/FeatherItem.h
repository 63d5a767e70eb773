#pragma once

#include "items/shared/BystanderItem.h"

namespace flonk {

// The lightest of obstacles: any zap, and any match beside it, blows it away.
class FeatherItem : public BystanderItem {
public:
    FeatherItem();

    bool SuppressItemZapSound() const override { return true; }
    int GetZapScoreValue() const override { return 1000; }

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;
    void SafetyWrappedZap(VoidDelegate done) override;
};

} // namespace flonk
