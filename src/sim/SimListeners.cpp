#include "board/zap/MultiZapManager.h"
#include "items/shared/StagedItem.h"
#include "sim/BoardSimState.h"

namespace flonk {
namespace {

using Pattern = void (*)(MultiZapManager&);

// None for a piece that is no bomb of a fixed shape.
Pattern BombPattern(const std::string& flavor) {
    if (flavor == "cornerbomb" || flavor == "firecrackerbomb")
        return [](MultiZapManager& blast) { blast.PreZapCorners(1); };
    if (flavor == "sidebomb")
        return [](MultiZapManager& blast) { blast.PreZapSides(1); };
    if (flavor == "crossbomb")
        return [](MultiZapManager& blast) { blast.PreZapHVCross(true, true, 0); };
    if (flavor == "diagbomb")
        return [](MultiZapManager& blast) { blast.PreZapDiagCross(0); };
    return nullptr;
}

bool IsOneOf(const std::string& flavor, std::initializer_list<std::string_view> flavors) {
    return std::ranges::find(flavors, flavor) != flavors.end();
}

} // namespace

// A listener reacts once to a match, however many of its cells it touches.
void BoardSimState::SimNotifyMatchListeners(const CellList& matchPosList, const std::string& matchColor) {
    std::vector<const SimPiece*> notified;
    for (const Cell matched : matchPosList) {
        for (const Cell step : sideSteps) {
            const SimPiece* piece = PieceAt(matched + step);
            if (!piece || !piece->item->IsMatchListener() || std::ranges::count(notified, piece) > 0)
                continue;
            notified.push_back(piece);
            NotifyGunOrCar(matched + step, *SideFacing(matched + step, matched), matchColor);
            NotifyMatchListenerItem(matched + step);
        }
    }
}

// A piece that is counted and then zapped counts twice, which makes finishing one off worth more than chipping it.
void BoardSimState::NotifyMatchListenerItem(Cell listenerCell) {
    const Ref<Item> item = GetSpotItem(listenerCell);
    const std::string& flavor = item->flavor;
    const auto countAndZapIf = [&](bool isFinished) {
        IncItemZapCount(flavor, item->GetColor());
        if (isFinished)
            Zap(listenerCell);
        return isFinished;
    };

    if (const Pattern pattern = BombPattern(flavor)) {
        if (countAndZapIf(item->ZapDestroysItem()))
            FirePattern(item, pattern);
    } else if (flavor == "glitterpopper") {
        if (countAndZapIf(item->ZapDestroysItem()))
            IncItemZapCount("zapglitter", "");
    } else if (IsOneOf(flavor, {"zapbug", "blobitem"})) {
        countAndZapIf(item->ZapDestroysItem());
    } else if (IsOneOf(flavor, {"featheritem", "ranklebox", "festitem"})) {
        countAndZapIf(true);
    } else if (IsOneOf(flavor, {"bundleitem", "breakdownblocker", "slipstickblocker", "sneakyblocker"})) {
        ChipLayer(listenerCell, *item.As<StagedItem>());
    }
}

void BoardSimState::ChipLayer(Cell cell, const StagedItem& item) {
    int& layersTaken = simSpots[cell].zapCount;
    if (item.GetStage() + layersTaken >= item.GetMaxStage())
        return Zap(cell);
    ++layersTaken;
    IncItemZapCount(item.flavor, item.GetColor());
}

} // namespace flonk
