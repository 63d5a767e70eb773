/*
 * Shows one challenge on a card that is built once and refilled by each Init. The standing in the
 * record chooses picture, status and button title, while justClaimed overrides it for a claim made
 * a moment ago. That flag is needed because the record passed in then still stands at Ready, not
 * Claimed.
 */
#include "screens/events/rewards/RewardDetailUI.h"

#include "engine/base/Random.h"
#include "foundation/utils/Utils.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/common/GoalBar.h"
#include "screens/events/PrizeLook.h"
#include "screens/events/rewards/RewardStanding.h"

namespace flonk {
namespace {

// These lists title the done button. One entry is drawn at random at each opening; a locked
// challenge has a fixed word instead.
constexpr const char* incompleteTitleList[] = {"sweet",  "righto",     "mkay",  "fun stuff",
                                               "onward", "roger that", "got it"};
constexpr const char* justClaimedTitleList[] = {"supersweet!", "good stuff!", "awww yeah!", "booya!"};
constexpr const char* alreadyClaimedTitleList[] = {"woo hoo", "oh goody", "yay", "all right"};
constexpr float stampSeconds = 0.7f;

} // namespace

RewardDetailUI::RewardDetailUI() : Modal(760) {
    auto ui = Ui(card);
    rewardNameText = ui.Paragraph("rewardNameText").FontSize(30);
    auto showcase = ui.Stack().Size(240, 200);
    statusImage = showcase.Picture("statusImage", {}, 140);
    claimImage = showcase.Picture("claimImage", Sprite("events/stamp"), 104).Pin(anchor::bottomRight, {14, 0});
    statusText = ui.Paragraph("statusText").Tint(palette::gold);
    progressBar = ui.Add<GoalBar>("progressBar", palette::gold).Size(520, 26);
    detailText = ui.Caption("detailText").Wrap();
    doneButton = ui.Button("doneButton", "", palette::green).Width(300);
    doneButton->clicked.Add({this, &RewardDetailUI::DoneButtonPressed});
}

void RewardDetailUI::Init(const RewardData& rewardData, const RewardStatSpec& rewardStatSpec, bool justClaimed) {
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    const RewardStanding standing = StandingOf(rewardStatSpec);
    const bool isClaimed = standing == RewardStanding::Claimed;
    const unsigned goal = rewards.GetRewardTargetCount(rewardData.internalName);
    const Sprite prize = rewards.GetRewardSprite(rewardData.internalName);

    rewardNameText->SetText(Localize(rewardData.displayName) + "\n" + Localize("reward:") + " " +
                            PrizeText(rewardData.prizeName));
    // Only a fresh claim announces the repeat. Otherwise the goal is explained, unless the
    // challenge was claimed earlier or has no details, and then the label is hidden.
    if (justClaimed && !rewardData.recurringRewardSpecName.empty())
        detailText->SetText(Localize("this is a repeating challenge so get ready to go for it again!"));
    else
        detailText->SetText(isClaimed || rewardData.goalDetails.empty() ? "" : Localize(rewardData.goalDetails));
    detailText->SetActive(!detailText->Text().empty());

    // The order matters: a lock hides everything else, and a fresh claim is tested before an old
    // one. What remains shows its count against the goal, such as 3/12.
    if (standing == RewardStanding::Locked)
        ShowStatus(Icon("lock"), Localize("this challenge is locked"), "hmpf");
    else if (justClaimed)
        ShowStatus(prize, Localize("congratulations, you completed this challenge!"),
                   Random::Pick(justClaimedTitleList));
    else if (isClaimed)
        ShowStatus(Sprite("home/tick"), Localize("you already completed this challenge and claimed the reward!"),
                   Random::Pick(alreadyClaimedTitleList));
    else
        ShowStatus(prize, Utils::GetUintString(rewardStatSpec.rewardProgressCount) + "/" + Utils::GetUintString(goal),
                   Random::Pick(incompleteTitleList));

    // Right after a claim the old record is not yet Claimed, so the bar stays up beside the
    // congratulations.
    progressBar->SetActive(standing != RewardStanding::Locked && !isClaimed);
    progressBar->SetColor(palette::gold);
    progressBar->Init(goal);
    progressBar->UpdateValue(rewardStatSpec.rewardProgressCount);

    // A stamp that the last opening still owes must not land on this challenge.
    CancelCalls("ShowClaimImage");
    // For the same reason a fresh claim starts without its stamp, which lands 0.7 seconds later
    // through the call below. A challenge claimed earlier has it at once.
    claimImage->SetActive(isClaimed);
    SetActive(true);
    if (justClaimed) {
        Chuff(*statusImage);
        CallAfter("ShowClaimImage", stampSeconds, [this] { ShowClaimImage(); });
    }
}

// The status must arrive localized, since it may be a bare count; the cheer arrives in English and
// is localized here.
void RewardDetailUI::ShowStatus(Sprite mark, const std::string& status, const std::string& englishCheer) {
    statusImage->SetSprite(mark);
    statusText->SetText(status);
    doneButton->TitleText()->SetText(Localize(englishCheer));
}

void RewardDetailUI::ShowClaimImage() {
    claimImage->SetActive(true);
}

} // namespace flonk
