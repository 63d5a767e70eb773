/*
 * Marks both diagonals, and in a combination the row and column as well; the partner's flavor
 * makes no difference, so it goes unread.
 */
#include "items/zap/DzapItem.h"

#include "board/zap/MultiZapManager.h"

namespace flonk {
namespace {

constexpr std::string_view acceptedFlavors[] = {"dzap"};

} // namespace

DzapItem::DzapItem() : ZapPowerItem("dzap", "Dzap", acceptedFlavors) {}

void DzapItem::CollectZap(MultiZapManager& collector) const {
    collector.PreZapDiagCross(0);
}

void DzapItem::CollectCombination(const std::string&, MultiZapManager& collector) const {
    collector.PreZapHVDiagCross(true, true, 0);
}

} // namespace flonk
