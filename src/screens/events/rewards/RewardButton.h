#pragma once

#include "events/rewards/RewardData.h"
#include "hub/player/StatSpecs.h"
#include "kit/GlossButton.h"

namespace flonk {

// A challenge in the rewards panel: its prize, its title and its progress. It glows and wiggles once it can be claimed.
class RewardButton : public GlossButton {
public:
    RewardButton(const RewardData& rewardData, const RewardStatSpec& rewardStatSpec);

    void OnFrame() override;

private:
    Ref<Image> statusImage;
    bool rewardIsReady = false;
};

} // namespace flonk
