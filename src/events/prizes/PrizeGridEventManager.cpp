#include "events/prizes/PrizeGridEventManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr unsigned cellCount = PrizeGridDataSpec::totalRewardCount;
constexpr int copiesOfEachPrize = 2;
constexpr const char* prizeNames[] = {"itemzap", "shuffle", "swap", "hzap",        "vzap",     "azap",
                                      "hvzap",   "dzap",    "szap", "bonusmoves5", "extralife"};

} // namespace

void PrizeGridDataSpec::Fields(FieldVisitor& field) {
    PrizeEventDataSpec::Fields(field);
    field("gridValues", gridValues);
}

PrizeGridEventManager::PrizeGridEventManager()
    : PrizeEventManager("PrizeGridEventManager", "PrizeGridEventSpecs", "prizegrid", cellCount) {}

void PrizeGridEventManager::LoadData() {
    prizeGridData = {};
    ReadStoredData(prizeGridData);

    std::vector<std::string>& cells = prizeGridData.gridValues;
    if (cells.size() != cellCount) {
        Log("PrizeGridEventManager.UpdateOfficialTimestamp found prizeGrid incorrect length {}", cells.size());
        cells.resize(cellCount);
    }
    const unsigned uncoveredCount = cellCount - std::ranges::count(cells, "");
    if (prizeGridData.redeemedCount != uncoveredCount) {
        Log("PrizeGridEventManager.UpdateOfficialTimestamp found redeemedCount mismatch between stored {} and "
            "computed {}",
            prizeGridData.redeemedCount, uncoveredCount);
        prizeGridData.redeemedCount = uncoveredCount;
    }
}

std::string PrizeGridEventManager::GetGridValue(unsigned gridIndex) const {
    return RequireActive("GetGridValue") && gridIndex < cellCount ? prizeGridData.gridValues[gridIndex] : "";
}

std::string PrizeGridEventManager::RedeemPrize(unsigned gridIndex) {
    if (!CanRedeem() || gridIndex >= cellCount || !GetGridValue(gridIndex).empty())
        return "";
    const std::string prizeName = DrawPrize();
    GameManager::GetPlayerDataManager().SaveTogether([&] {
        GameManager::GetRewardDataManager().ClaimPrize(prizeName, 1);
        prizeGridData.gridValues[gridIndex] = prizeName;
        ++prizeGridData.redeemedCount;
        --prizeGridData.availableCount;
        FinishRedeeming();
    });
    WebManager::LogPlayerMiscStats("prizegrideventredeem", prizeName);
    return prizeName;
}

// The bag holds more prizes than the grid has cells, so it is never empty.
std::string PrizeGridEventManager::DrawPrize() const {
    std::vector<const char*> bag;
    for (const char* name : prizeNames)
        for (auto copy = std::ranges::count(prizeGridData.gridValues, name); copy < copiesOfEachPrize; ++copy)
            bag.push_back(name);
    return Random::Pick(bag);
}

} // namespace flonk
