/*
 * Stores which prize was found in each of the 12 cells and derives the number of picks taken from
 * them on loading. The base class drives the start, saving and end; this class supplies the
 * record, mends it and spends picks on cells. An empty string marks a covered cell, so the cells
 * and redeemedCount must change together.
 */
#include "events/prizes/PrizeGridEventManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

constexpr unsigned cellCount = PrizeGridDataSpec::totalRewardCount;

} // namespace

void PrizeGridDataSpec::Fields(FieldVisitor& field) {
    PrizeEventDataSpec::Fields(field);
    field("gridValues", gridValues);
}

PrizeGridEventManager::PrizeGridEventManager()
    : PrizeEventManager("PrizeGridEventManager", LoadPrizeGridEventSpecListFromResources(), "prizegrid", cellCount) {}

void PrizeGridEventManager::LoadData() {
    prizeGridData = {};
    // A stored record without its cells is mended as one with too few.
    PrizeGridDataSpec withoutCells;
    // The default of 12 empty cells would hide a missing list; cleared, it shows up as length 0
    // and is logged.
    withoutCells.gridValues.clear();
    ReadStoredData(prizeGridData, std::move(withoutCells));

    std::vector<std::string>& cells = prizeGridData.gridValues;
    if (cells.size() != cellCount) {
        Log("PrizeGridEventManager.UpdateOfficialTimestamp found prizeGrid incorrect length {}", cells.size());
        cells.resize(cellCount);
    }
    // The cells decide, not the stored count: with 9 of 12 empty, 3 are uncovered. The resize must
    // come first, or missing cells would count as uncovered.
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

Sprite PrizeGridEventManager::GetPrizeSprite(unsigned gridIndex) const {
    if (!RequireActive("GetPrizeSprite") || gridIndex >= cellCount)
        return {};
    const std::string& prizeName = prizeGridData.gridValues[gridIndex];
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    return !prizeName.empty() && rewards.IsRewardPrizeName(prizeName) ? rewards.GetRewardPrizeSprite(prizeName)
                                                                      : Sprite();
}

void PrizeGridEventManager::IncRedeemedCount(unsigned gridIndex, const std::string& gridValue) {
    if (!RequireActive("IncRedeemedCount"))
        return;
    if (gridIndex >= cellCount) {
        Log("PrizeGridEventManager.IncRedeemedCount called with invalid index {}", gridIndex);
        return;
    }
    if (prizeGridData.redeemedCount >= cellCount) {
        Log("PrizeGridEventManager.IncRedeemedCount called when limit reached, ignored");
        return;
    }
    // The value must not be empty, or the next load would count the cell as covered again.
    prizeGridData.gridValues[gridIndex] = gridValue;
    ++prizeGridData.redeemedCount;
    // The count is unsigned, so taking one from 0 would wrap to a huge number; the pick is
    // recorded either way.
    if (prizeGridData.availableCount > 0)
        --prizeGridData.availableCount;
    else
        Log("PrizeGridEventManager.IncRedeemedCount called when no availableCount -- fix that!");
    FinishRedeeming();
}

} // namespace flonk
