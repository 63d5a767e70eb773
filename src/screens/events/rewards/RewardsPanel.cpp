/*
 * Keeps the home screen's challenge list in step with the player's progress. Each progress update
 * rebuilds all buttons from fresh records, then updates the count, queues fanfares for newly ready
 * challenges and tells the listeners whether any prize waits. Locked and claimed challenges get no
 * button. Pressing a ready one claims it, and any press that gets through opens the detail card.
 */
#include "screens/events/rewards/RewardsPanel.h"

#include <algorithm>

#include "engine/data/Text.h"
#include "engine/ui/ScaleBox.h"
#include "hub/player/PlayerDataManager.h"
#include "kit/Ui.h"
#include "screens/events/rewards/RewardButton.h"
#include "screens/events/rewards/RewardDetailUI.h"
#include "screens/events/rewards/RewardStanding.h"
#include "screens/home/HomeUI.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

RewardStatSpec RecordOf(const RewardData& reward) {
    return GameManager::GetRewardProgress(reward.internalName);
}

// Filters a copy, so the player's own list keeps all its challenges and the result keeps its
// order.
std::vector<RewardData> RewardsThatAre(RewardStanding standing) {
    std::vector<RewardData> rewards = GameManager::GetPlayerRewardList();
    std::erase_if(rewards, [&](const RewardData& reward) { return StandingOf(RecordOf(reward)) != standing; });
    return rewards;
}

} // namespace

RewardsPanel::RewardsPanel(Ref<HomeUI> homeUI) : homeUI(homeUI) {
    auto ui = Ui(this).Pad({0, 0, 14, 12}).Gap(4);
    rewardTitleText = Ui(ui.Add<ScaleBox>("rewardTitleBox")).Text("rewardTitleText", "rewards").Tint(palette::softText);
    rewardButtonContainer =
        Ui(ui.Stack().Grow().List("rewardList", 8).Fill()->Content()).Named("rewardButtonContainer");
    rewardTotalCountText = ui.Caption("rewardTotalCountText").FontSize(18);
    rewardDetailUI = homeUI->AddHidden<RewardDetailUI>("rewardDetailCanvas");
    GameManager::AddUpdateRewardProgressListener({this, &RewardsPanel::OnUpdateRewardProgress});
}

// The line reads the same in every language.
void RewardsPanel::ShowClaimedCount() {
    rewardTotalCountText->SetText("challenges completed: " + std::to_string(GameManager::GetClaimedRewardCount()));
}

void RewardsPanel::RefreshRewards() {
    const auto ready = RewardsThatAre(RewardStanding::Ready);
    auto inProgress = RewardsThatAre(RewardStanding::InProgress);
    // Sorts by share, not by count: 1 of 2 comes before 3 of 12. Equal shares keep the order of
    // the player's list.
    std::ranges::stable_sort(inProgress, std::greater{},
                             [](const RewardData& reward) { return ProgressShare(reward, RecordOf(reward)); });

    rewardButtonContainer->DestroyChildren();
    for (const RewardData& reward : ready)
        AddRewardButton(reward);
    for (const RewardData& reward : inProgress)
        AddRewardButton(reward);
    ShowClaimedCount();
    AnnounceReadyRewards(ready);
    // Sent last, so listeners find the list already rebuilt.
    refreshed.Notify(!ready.empty());
}

// Each level source remembers the unclaimed challenges that have had their fanfare there.
void RewardsPanel::AnnounceReadyRewards(const std::vector<RewardData>& ready) {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    const std::string dataSource = GameManager::GetLevelDataSource();
    const std::string stored = player.GetFanfareRewardNames(dataSource);

    std::vector<std::string> announced = Text::Split(stored, ',');
    // A claimed name is forgotten, so the challenge can have another fanfare if its claim is ever
    // cleared. With "a,b" stored, a claimed and c newly ready, the list becomes "b,c".
    std::erase_if(announced, [](const std::string& name) {
        return name.empty() || !GameManager::GetRewardProgress(name).rewardClaimTimestamp.empty();
    });
    for (const RewardData& reward : ready) {
        if (std::ranges::count(announced, reward.internalName) > 0)
            continue;
        homeUI->QueueFanfare({"challenge", Localize("reward challenge complete!"), Localize(reward.displayName)});
        announced.push_back(reward.internalName);
    }
    // Progress updates come through here each time, so the names are stored only when they differ.
    if (const std::string names = Text::Join(announced, ","); names != stored)
        player.SetFanfareRewardNames(dataSource, names);
}

void RewardsPanel::AddRewardButton(const RewardData& rewardData) {
    const RewardStatSpec record = RecordOf(rewardData);
    // The button keeps the record that it was drawn from, and a press is judged by that one.
    Ui(rewardButtonContainer)
        .Add<RewardButton>("rewardButton", rewardData, record)
        .OnClick({this, [this, rewardData, record] { RewardButtonPressed(rewardData, record); }});
}

// The arguments are copies: a claim rebuilds the list, and destroys the button that was pressed.
void RewardsPanel::RewardButtonPressed(RewardData rewardData, RewardStatSpec rewardStatSpec) {
    // Comes before the claim, so a press while a modal is up neither claims a prize nor refills
    // the card.
    if (HomeUI::AnyModalPanelActive())
        return;
    homeUI->CancelAutoClick();
    const bool justClaimed = StandingOf(rewardStatSpec) == RewardStanding::Ready;
    if (justClaimed) {
        GameManager::GetRewardDataManager().ClaimReward(rewardData.internalName);
        homeUI->PlaySound("fireworks");
        WebManager::LogPlayerMiscStats("homeclaimreward", rewardData.internalName);
    }
    // The record is still the one from before the claim, so the flag has to tell the card what
    // happened.
    rewardDetailUI->Init(rewardData, rewardStatSpec, justClaimed);
}

} // namespace flonk
