#pragma once

#include "events/coins/LevelEventManager.h"

namespace flonk {

struct PowerupPartyRewardSpec {
    const char* rewardName;
    unsigned boltCount; // to be caught in one try
};

// The powerup party: each level pays one powerup, the next of a cycle, for a win in which enough bolts were caught.
class PowerupPartyManager : public LevelEventManager {
public:
    static constexpr PowerupPartyRewardSpec rewardSpecs[] = {
        {"itemzap", 3}, {"hzap", 4}, {"hvzap", 5}, {"shuffle", 3}, {"vzap", 4},
        {"dzap", 5},    {"swap", 3}, {"azap", 4},  {"szap", 5},    {"bonusmoves5", 6}};
    static constexpr Color logoGradientStartColor{0.99f, 0.64f, 0.17f, 1};
    static constexpr Color logoGradientEndColor{0.99f, 0.84f, 0.34f, 1};

    PowerupPartyManager();

    static EventSpecList LoadPowerupPartySpecListFromResources() {
        return LoadSpecListFromResources<EventSpec>("PowerupPartySpecs");
    }

    // The schedule, in the party's own words.
    void InitActivePowerupParty();
    void UpdateActivePowerupParty() { UpdateActiveEvent(); }
    bool IsPowerupPartyActive() const { return IsEventActive(); }
    bool IsPowerupPartyPending() const { return IsEventPending(); }
    bool IsPowerupPartyActiveOrPending() const { return IsEventActiveOrPending(); }
    std::string GetActivePowerupPartyTimerString() const { return GetActiveEventTimerString(); }
    std::string GetPendingPowerupPartyTimerString() const { return GetPendingEventTimerString(); }

    // The party's own colours while it is active or pending, else grey.
    Color GetLogoGradientStart() const;
    Color GetLogoGradientEnd() const;
    std::optional<Gradient> GetLogoGradient() const override;
    bool CoversSource(const std::string& dataSource) const;

    // The cycle, by index; past its end they log, and answer nothing.
    static unsigned GetRewardPowerupCount() { return std::size(rewardSpecs); }
    static std::string GetRewardPowerupName(unsigned index);
    static unsigned GetRewardBoltCount(unsigned index);

    // These need an active party; without one they log, and answer nothing.
    unsigned GetTotalCollectedPowerupCount() const;
    std::string GetLevelRewardPowerupName() const;
    unsigned GetLevelRewardBoltCount() const;
    bool IsLevelRewardAvailable(const std::string& levelId) const;
    void SetLevelRewardCollected(const std::string& levelId);

private:
    const PowerupPartyRewardSpec& CurrentReward() const;
};

} // namespace flonk
