#pragma once

#include <array>

#include "items/ItemLooks.h"
#include "items/shared/BystanderItem.h"

namespace flonk {

// The coin that drops during a fest. Any zap, and any match beside it, collects it.
class FestItem : public BystanderItem {
public:
    // Each fest has a picture of its own, and a template "item.festitem." and its theme.
    static constexpr std::array themes{"snowflake", "blossom", "seashell", "acorn"};
    explicit FestItem(std::string_view spriteName = "items/festitem");

    // One in each fest's picture.
    static std::vector<ItemLook> GetLooks();

protected:
    void SubclassInit(const std::string& extra) override;
    void SubclassClone(Item& clone) override;

    // Its picture flies off to the fest's counter, and the item zaps as any other.
    void SafetyWrappedZap(VoidDelegate done) override;
};

} // namespace flonk
