#pragma once

#include "engine/scene/Listeners.h"
#include "kit/Panel.h"

namespace flonk {

class HomeUI;
class Label;
class RewardDetailUI;
struct RewardData;
struct RewardStatSpec;

// The home screen's list of challenges: those that wait to be claimed, then the others, the furthest along first.
class RewardsPanel : public Panel {
public:
    explicit RewardsPanel(Ref<HomeUI> homeUI);

    void RefreshRewards();

    ListenerList<bool /* anyCompleteUnclaimedRewards */> refreshed;

    // A wider home screen magnifies it.
    Ref<Label> rewardTitleText;

private:
    void ShowClaimedCount();
    void AnnounceReadyRewards(const std::vector<RewardData>& ready);
    void AddRewardButton(const RewardData& rewardData);
    void RewardButtonPressed(RewardData rewardData, RewardStatSpec rewardStatSpec);
    void OnUpdateRewardProgress(const std::string&) { RefreshRewards(); }

    Ref<HomeUI> homeUI;
    Ref<Widget> rewardButtonContainer;
    Ref<Label> rewardTotalCountText;
    Ref<RewardDetailUI> rewardDetailUI;
};

} // namespace flonk
