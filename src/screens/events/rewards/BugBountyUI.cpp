/*
 * Fills and opens the card that thanks a player for a bounty. The constructor lays out every part
 * once, and each Init chooses between two showings: a row of popping prize pictures, or a rayed
 * panel when the one prize is a special one. Both write to the same description label. The card
 * only shows and logs the reward; it grants nothing.
 */
#include "screens/events/rewards/BugBountyUI.h"

#include "events/rewards/BugBountyData.h"
#include "kit/Chuff.h"
#include "kit/Ui.h"
#include "screens/events/PrizeLook.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr float animStartDeltaTime = 0.2f;
constexpr float animDeltaTime = 0.3f;

const char* TitleOf(const std::string& bountyFlavor) {
    if (bountyFlavor == "purchase")
        return "you earned a purchase reward!";
    if (bountyFlavor == "idea")
        return "you earned an idea reward!";
    if (bountyFlavor == "flag")
        return "you earned a flag reward!";
    if (bountyFlavor == "cloud")
        return "you earned a shared level reward!";
    return "you earned a bug bounty!";
}

Ref<Widget> AddFlagPanel(Ui<Widget> parent, const std::string& name, const std::string& prizeName) {
    auto panel = parent.Stack().Named(name).Height(210);
    panel.Picture("raysImage", Sprite("events/rays"), 260).Pin(anchor::center).Tint(palette::gold.WithAlpha(0.5f));
    panel.Picture("prizeImage", LargePrizeSprite(prizeName), 160);
    return panel;
}

} // namespace

BugBountyUI::BugBountyUI() : Modal(780) {
    auto ui = Ui(card);
    bugBountyTitleText = AddTitle();
    bugBountyTitleText->SetName("bugBountyTitleText");
    bugText = ui.Paragraph("bugText");
    bugBountyRewardContainer = ui.Row().Named("bugBountyRewardContainer");
    infiniKeyPanel = AddFlagPanel(ui, "infiniKeyPanel", "infinikeys");
    infiniTryPanel = AddFlagPanel(ui, "infiniTryPanel", "infinitries");
    rewardDescText = ui.Paragraph("rewardDescText").Tint(palette::gold);
    ui.Button("doneButton", "thanks!", palette::green).Width(300).OnClick({this, &BugBountyUI::DoneButtonPressed});
}

void BugBountyUI::Init(const BugBountyData& bugBountyData) {
    const std::string& playerName = GameManager::GetPlayerName();
    bugBountyTitleText->SetText(Localize(TitleOf(bugBountyData.bountyFlavor)));
    bugText->SetText(Localize("hello") + " " + (playerName.empty() ? Localize("player") : playerName) + " -- " +
                     bugBountyData.bugDesc);

    const std::vector<std::string>& names = bugBountyData.rewardNames;
    // A special panel needs its prize to come alone: infinikeys together with swap leaves this
    // blank, so neither panel shows and both prizes go to the row.
    const std::string onlyPrize = names.size() == 1 ? names.front() : "";
    // Pops left from an earlier opening still hold its images, so they are dropped before those
    // are destroyed.
    CancelAllCalls();
    bugBountyRewardContainer->DestroyChildren();
    infiniKeyPanel->SetActive(onlyPrize == "infinikeys");
    infiniTryPanel->SetActive(onlyPrize == "infinitries");
    if (infiniKeyPanel->IsActive())
        rewardDescText->SetText(Localize("unlock all chapters, levels and items forever"));
    else if (infiniTryPanel->IsActive())
        rewardDescText->SetText(Localize("unlimited level tries forever"));
    else
        ShowPrizes(names);

    SetActive(true);
    WebManager::LogPlayerMiscStats("bugbounty", bugBountyData.bountyFlavor + " " + bugBountyData.rewardId);
}

void BugBountyUI::ShowPrizes(const std::vector<std::string>& prizeNames) {
    // An empty list counts as one, which avoids a division by zero. Up to five prizes keep the
    // full 110; six get 600 / 6 = 100 and eight get 75.
    const float side = std::min(110.0f, 600.0f / std::max<std::size_t>(prizeNames.size(), 1));
    float popSeconds = animStartDeltaTime;
    for (const std::string& name : prizeNames) {
        const Ref<Image> image = Ui(bugBountyRewardContainer).Picture("prizeImage", PrizeSprite(name), side);
        // Pops follow at 0.2, 0.5, 0.8 seconds and so on. The image is captured by value, as the
        // loop variable is gone by then.
        CallAfter("PopPrize", popSeconds, [image] { Chuff(*image); });
        popSeconds += animDeltaTime;
    }
    rewardDescText->SetText(PrizeListText(prizeNames));
}

} // namespace flonk
