#pragma once

#include "events/prizes/PrizeEventManager.h"

namespace flonk {

struct PrizeGridDataSpec : PrizeEventDataSpec {
    static constexpr unsigned totalRewardCount = 12;

    // The prize found in each cell; empty while the cell is covered.
    std::vector<std::string> gridValues = std::vector<std::string>(totalRewardCount);

    void Fields(FieldVisitor& field);
};

// The prize grid: each pick uncovers a cell of the player's choice. No prize lies in more than two cells.
class PrizeGridEventManager : public PrizeEventManager {
public:
    PrizeGridEventManager();

    static EventSpecList LoadPrizeGridEventSpecListFromResources() {
        return LoadSpecListFromResources<EventSpec>("PrizeGridEventSpecs");
    }

    void UpdateActivePrizeGridEvent() { UpdateActiveEvent(); }

    // Empty for a covered cell.
    std::string GetGridValue(unsigned gridIndex) const;

    // The small picture of the prize found in the cell; none while it is covered.
    Sprite GetPrizeSprite(unsigned gridIndex) const;

    // Spends a pick on the cell, which holds that prize from now on. The caller grants it.
    void IncRedeemedCount(unsigned gridIndex, const std::string& gridValue);

    void SavePrizeGridEventData() const { SaveData(); }

private:
    PrizeEventDataSpec& Data() override { return prizeGridData; }
    const PrizeEventDataSpec& Data() const override { return prizeGridData; }
    std::string DataAsJson() const override { return ToJson(prizeGridData); }
    void LoadData() override;

    PrizeGridDataSpec prizeGridData;
};

} // namespace flonk
