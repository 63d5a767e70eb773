#pragma once

#include "events/prizes/PrizeEventManager.h"

namespace flonk {

// The prize ladder: earned climbs wait until the player opens it, and four of its rungs carry a set of prizes.
class PrizeLadderEventManager : public PrizeEventManager {
public:
    struct Tier {
        unsigned rungIndex; // from 0 at the bottom
        std::vector<std::string> prizeNames;
    };

    static constexpr unsigned totalRewardCount = 18;
    static constexpr char unlimitedTriesForOneHourRewardName[] = "unlimitedtries1h";

    static const std::vector<Tier>& Tiers();

    PrizeLadderEventManager();

    static EventSpecList LoadPrizeLadderEventSpecListFromResources() {
        return LoadSpecListFromResources<EventSpec>("PrizeLadderEventSpecs");
    }

    void UpdateActivePrizeLadderEvent() { UpdateActiveEvent(); }

    // Records the rungs climbed, which uses up every waiting climb. The caller grants the tiers on the way.
    void UpdateRedeemedCount(unsigned newRedeemedCount);

    // Grants the prizes of a tier.
    static void GrantTier(std::size_t tierIndex);

    void SavePrizeLadderEventData() const { SaveData(); }

private:
    PrizeEventDataSpec& Data() override { return prizeLadderData; }
    const PrizeEventDataSpec& Data() const override { return prizeLadderData; }
    std::string DataAsJson() const override { return ToJson(prizeLadderData); }
    void LoadData() override;

    PrizeEventDataSpec prizeLadderData;
};

} // namespace flonk
