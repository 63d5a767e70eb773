/*
 * Marks the cells of an area zap: radius 1 alone, 2 with its own kind, and otherwise the partner's
 * lines widened by 1.
 */
#include "items/zap/AzapItem.h"

#include "board/zap/MultiZapManager.h"

namespace flonk {
namespace {

constexpr std::string_view acceptedFlavors[] = {"hzap", "vzap", "hvzap", "dzap", "azap"};

} // namespace

AzapItem::AzapItem() : ZapPowerItem("azap", "Azap", acceptedFlavors) {}

void AzapItem::CollectZap(MultiZapManager& collector) const {
    collector.PreZapArea(1, "slow");
}

void AzapItem::CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const {
    // In the last branch "hzap" gives true, false and so the row alone, while "hvzap" gives both
    // lines.
    if (targetFlavor == "azap")
        collector.PreZapArea(2);
    else if (targetFlavor == "dzap")
        collector.PreZapDiagCross(1);
    else
        collector.PreZapHVCross(targetFlavor != "vzap", targetFlavor != "hzap", 1);
}

} // namespace flonk
