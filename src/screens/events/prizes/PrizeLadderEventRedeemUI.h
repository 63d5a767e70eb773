#pragma once

#include <array>
#include <vector>

#include "screens/events/prizes/PrizeEventRedeemUI.h"

namespace flonk {

// The prize ladder: every level won for the first time while the event runs is a rung to climb. Opening the screen
// climbs all that wait, one rung after another, and pays each tier of prizes on the way.
class PrizeLadderEventRedeemUI : public PrizeEventRedeemUI {
public:
    static constexpr unsigned rungCount = 18;
    static constexpr std::array<unsigned, 4> rewardIndexes{2, 6, 11, 17};
    static constexpr const char* logStatName = "prizeladdereventredeem";

    PrizeLadderEventRedeemUI();

    void OnFixedStep() override;

    float animDeltaTime = 0.35f;
    float rotateDelta = 0.2f;
    float rotateDeltaTime = 0.01f;

private:
    const TimedEventManager& Event() const override;
    void Refresh() override;
    void BuildLadder(Widget& ladder);
    void BuildTier(Widget& tiers, std::size_t tierIndex);
    void RevealNext();

    std::array<Ref<Widget>, 4> railImages;
    std::array<Ref<Image>, rungCount> rungImages;
    std::array<Ref<Image>, 4> shineImages;

    unsigned availableCount = 0;
    unsigned redeemedCount = 0;
    bool allClaimed = false;

    std::vector<Ref<Widget>> animImages; // what the climb shows, in order
    std::vector<Ref<Widget>> spinImages; // tier marks that turn once shown
    std::size_t animImageIndex = 0;
    double animTime = 0;
    float angle = 0;
    double rotateTime = 0;
};

} // namespace flonk
