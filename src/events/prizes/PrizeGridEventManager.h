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

    // Empty for a covered cell.
    std::string GetGridValue(unsigned gridIndex) const;

    // Spends a pick on a covered cell, and grants and names what is under it. Empty when that cannot be done.
    std::string RedeemPrize(unsigned gridIndex);

private:
    PrizeEventDataSpec& Data() override { return prizeGridData; }
    const PrizeEventDataSpec& Data() const override { return prizeGridData; }
    std::string DataAsJson() const override { return ToJson(prizeGridData); }
    void LoadData() override;
    std::string DrawPrize() const;

    PrizeGridDataSpec prizeGridData;
};

} // namespace flonk
