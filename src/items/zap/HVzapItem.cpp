/*
 * Marks its row and column, and adds both diagonals in a combination, where "hvzap" and "dzap"
 * partners give the same pattern.
 */
#include "items/zap/HVzapItem.h"

#include "board/zap/MultiZapManager.h"

namespace flonk {
namespace {

constexpr std::string_view acceptedFlavors[] = {"hvzap", "dzap"};

} // namespace

HVzapItem::HVzapItem() : ZapPowerItem("hvzap", "HVzap", acceptedFlavors) {}

void HVzapItem::CollectZap(MultiZapManager& collector) const {
    collector.PreZapHVCross(true, true, 0);
}

void HVzapItem::CollectCombination(const std::string&, MultiZapManager& collector) const {
    collector.PreZapHVDiagCross(true, true, 0);
}

} // namespace flonk
