#pragma once

#include "items/shared/BystanderItem.h"

namespace flonk {

// The coin that drops during a fest. Any zap, and any match beside it, collects it.
class FestItem : public BystanderItem {
public:
    // Each fest has a picture of its own.
    explicit FestItem(std::string_view spriteName = "items/festitem");

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;

    // Its picture flies off to the fest's counter, and the item zaps as any other.
    void SafetyWrappedZap(VoidDelegate done) override;
};

} // namespace flonk
