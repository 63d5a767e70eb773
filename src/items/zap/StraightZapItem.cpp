#include "items/zap/StraightZapItem.h"

#include "board/zap/MultiZapManager.h"
#include "hub/themes/KindTraits.h"

namespace flonk {
namespace {

constexpr std::string_view acceptedFlavors[] = {"hzap", "vzap", "hvzap", "dzap"};

} // namespace

StraightZapItem::StraightZapItem(bool isHorizontal)
    : ZapPowerItem(isHorizontal ? "hzap" : "vzap", isHorizontal ? "Hzap" : "Vzap", acceptedFlavors),
      isHorizontal(isHorizontal) {}

void StraightZapItem::CollectZap(MultiZapManager& collector) const {
    collector.PreZapHVCross(isHorizontal, !isHorizontal, 0);
}

// Both items stand on one cell, so a second row or column always lies toward the middle of the board.
void StraightZapItem::CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const {
    if (targetFlavor == "dzap")
        collector.PreZapHVDiagCross(isHorizontal, !isHorizontal, 0);
    else if (targetFlavor != "hvzap")
        collector.PreZapHVCross(true, true, 0);
    else if (isHorizontal)
        collector.PreZapHHVCross(nullptr);
    else
        collector.PreZapHVVCross(nullptr);
}

void StraightZapItem::Combine(Ref<Item> target, VoidDelegate done) {
    // Two line zaps make a cross zap; so does a line zap with a kind that combines as one.
    if (const std::string partner = CombinesAs(target->flavor); partner != "hzap" && partner != "vzap")
        return ZapPowerItem::Combine(std::move(target), std::move(done));
    Discard();
    FireNewItem(GetCell(), "hvzap", color, std::move(done));
}

} // namespace flonk
