/*
 * Sells bundles of powerups for the fest's coins in two steps. The middle of the card holds the
 * offers and a confirmation panel, which take turns on show. Pressing an offer that the player can
 * pay for stores its cost and swaps to the panel; confirming there pays, shows the thanks and
 * swaps back after a delay. The stored cost ties the steps together: 0 means that nothing waits to
 * be confirmed. Refresh colours the offers and returns to them, whatever the last visit left
 * behind.
 */
#include "screens/events/fest/FestRedeemUI.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "events/coins/FestManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr float hideDelay = 2;
// Entry i describes the bundle for costs[i], so the order must follow that list and the words must
// match BundleOf.
constexpr std::array<const char*, 4> bundleDescs{
    "an item zap, a shuffle and a swap", "a row zap, a column zap and an area zap",
    "a cross zap, a diagonal zap and a color zap", "three helpings of 5 bonus moves"};
// One random index picks from this list and the next, so "yeah!" comes with "nope"; the two must
// stay equally long.
constexpr std::array<const char*, 3> confirmCaptions{"gimme!", "yeah!", "you bet!"};
constexpr std::array<const char*, 3> cancelCaptions{"nah", "nope", "guess not"};

std::size_t IndexOf(unsigned cost) {
    // A cost that isn't on offer gives costs.size(), which CheckRedeem tests for before it uses
    // the index.
    return static_cast<std::size_t>(std::ranges::find(FestRedeemUI::costs, cost) - FestRedeemUI::costs.begin());
}

FestManager& Fest() {
    return GameManager::GetFestManager();
}

} // namespace

// A name that is repeated counts each time: 50 buys three helpings of the same bonus moves. A cost
// without a case gives an empty bundle.
std::vector<std::string> FestRedeemUI::BundleOf(unsigned cost) {
    switch (cost) {
    case 20: return {"itemzap", "shuffle", "swap"};
    case 30: return {"hzap", "vzap", "azap"};
    case 40: return {"hvzap", "dzap", "szap"};
    case 50: return {"bonusmoves5", "bonusmoves5", "bonusmoves5"};
    default: return {};
    }
}

FestRedeemUI::FestRedeemUI() : CoinShopUI(Fest(), 1060, "") {
    // The order matters: this call builds the middle that the next three fill, and the notice must
    // come after the middle's other children.
    BuildStanding("your festival items:");
    BuildOffers(middle);
    BuildConfirmPanel(middle);
    BuildNotice(middle, "not enough festival items for that one yet!");
    doneButton = Ui(card)
                     .Button("doneButton", "done", palette::green)
                     .Width(300)
                     .OnClick({this, &FestRedeemUI::DoneButtonPressed});
}

void FestRedeemUI::BuildOffers(Ref<Widget> parent) {
    auto offers = Ui(parent).Row(14).Named("rewardPanel");
    rewardPanel = offers;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const unsigned cost = costs[i];
        // The cost also names the picture, so 30 needs a sprite called "events/bundle30".
        const std::string suffix = std::to_string(cost);
        auto offer = offers.Add<GlossButton>("reward" + std::to_string(i + 1) + "Button", palette::purple)
                         .AsColumn(6)
                         .Pad(14, 14)
                         .Size(230, 320)
                         .OnClick({this, [this, cost] { RedeemButtonPressed(cost); }});
        rewardImages[i] = offer.Picture("reward" + suffix + "Image", Sprite("events/bundle" + suffix), 120);
        auto price = offer.Row(6).Named("price");
        costTexts[i] = price.Title("costText").FontSize(40);
        costTexts[i]->SetText(suffix); // a number, not a text to translate
        // Added without a sprite; the base class gives the pictures in this list the event's coin.
        coinImages.push_back(price.Picture("costImage", {}, 40));
        rewardDescTexts[i] = offer.Paragraph("reward" + suffix + "DescText", bundleDescs[i]).FontSize(20).Grow();
        rewardButtons[i] = offer;
    }
}

void FestRedeemUI::BuildConfirmPanel(Ref<Widget> parent) {
    auto panel = Ui(parent).Well("confirmPanel").Gap(10).Pad(24, 16).Hidden();
    confirmPanel = panel;
    confirmCostText = panel.Title("confirmCostText").FontSize(36).Tint(palette::gold);
    auto row = panel.Row(16);
    confirmRewardImage = row.Picture("confirmRewardImage", {}, 130);
    confirmRewardDescText = row.Text("confirmRewardDescText").FontSize(28).Wrap().Width(420);
    confirmCongratsText = panel.Title("confirmCongratsText", "enjoy your powerups!").FontSize(34).Tint(palette::lime);
    auto buttons = panel.Row(20);
    confirmRedeemButton = buttons.Button("confirmRedeemButton", "gimme!", palette::green)
                              .Width(240)
                              .OnClick({this, &FestRedeemUI::ConfirmRedeemButtonPressed});
    cancelRedeemButton = buttons.Button("cancelRedeemButton", "nah", palette::red)
                             .Width(240)
                             .OnClick({this, &FestRedeemUI::CancelRedeemButtonPressed});
}

std::string FestRedeemUI::ButtonTitle() const {
    const std::string name = Fest().GetFestDisplayName();
    // Without a name the title stays empty, instead of a lone exclamation mark.
    return name.empty() ? "" : name + "!";
}

void FestRedeemUI::Refresh() {
    titleText->SetText(Fest().GetFestDisplayTitle());
    const Color rewardColors[] = {Fest().GetFestReward1Color(), Fest().GetFestReward2Color(),
                                  Fest().GetFestReward3Color(), Fest().GetFestReward4Color()};
    // The offers wear the event's colours as they are, from its palest to its deepest, and their texts the ink
    // that reads on each.
    for (std::size_t i = 0; i < rewardButtons.size(); ++i) {
        rewardButtons[i]->SetColor(rewardColors[i]);
        costTexts[i]->SetColor(palette::InkOn(rewardColors[i]));
        rewardDescTexts[i]->SetColor(palette::InkOn(rewardColors[i]));
    }

    // A purchase just before the shop was closed may have left its delayed hide waiting, which
    // would shut a confirmation opened soon after.
    CancelCalls("HideConfirmPanel");
    HideConfirmPanel();
}

void FestRedeemUI::RedeemButtonPressed(unsigned cost) {
    // The cost must be 0, so a second offer can't replace one that is waiting to be confirmed.
    if (active && rewardRedeemCost == 0)
        CheckRedeem(cost);
}

void FestRedeemUI::ConfirmRedeemButtonPressed() {
    if (active && rewardRedeemCost != 0)
        ConfirmRedeem();
}

void FestRedeemUI::CheckRedeem(unsigned cost) {
    // Having the exact price is enough: 30 coins buy the bundle for 30, while 29 bring up the
    // notice.
    if (Fest().GetFestCoinCount() < cost) {
        ShowNotice();
        return;
    }
    rewardRedeemCost = cost;
    // The done button stays off until HideConfirmPanel, through the confirmation and the thanks.
    doneButton->SetInteractable(false);
    confirmCostText->SetText(Localize("spend") + " " + std::to_string(cost));
    const std::size_t offer = IndexOf(cost);
    // Text and picture are taken from the offer itself, so the panel shows just what was pressed.
    confirmRewardDescText->SetText(offer < costs.size() ? rewardDescTexts[offer]->Text() : "oops!");
    confirmRewardImage->SetSprite(offer < costs.size() ? rewardImages[offer]->GetSprite() : Sprite());

    const auto caption = static_cast<std::size_t>(Random::Int(0, static_cast<int>(confirmCaptions.size())));
    confirmRedeemButton->TitleText()->SetText(Localize(confirmCaptions[caption]));
    cancelRedeemButton->TitleText()->SetText(Localize(cancelCaptions[caption]));
    confirmRedeemButton->SetActive(true);
    cancelRedeemButton->SetActive(true);
    confirmCongratsText->SetActive(false);
    rewardPanel->SetActive(false);
    confirmPanel->SetActive(true);
}

// Pays once: the cost is cleared at once, so a second tap finds nothing to confirm.
void FestRedeemUI::ConfirmRedeem() {
    const unsigned cost = std::exchange(rewardRedeemCost, 0);
    // If the payment is refused, the cost is put back and the panel stays as it was, so it can
    // still be confirmed.
    if (!Fest().Redeem(cost, BundleOf(cost))) {
        Log("***FestRedeemUI.ConfirmRedeem early exit due to insufficient funds");
        rewardRedeemCost = cost;
        return;
    }
    // Read again after the payment, so the count shown is what the event now holds.
    ShowCount(Fest().GetFestCoinCount());
    CoinsSpent();
    confirmRedeemButton->SetActive(false);
    cancelRedeemButton->SetActive(false);
    confirmCongratsText->SetActive(true);
    GameManager::PlaySound("fanfare", soundAudioSource);
    CallAfter("HideConfirmPanel", hideDelay, [this] { HideConfirmPanel(); });
    WebManager::LogPlayerMiscStats(logStatName, std::to_string(cost));
}

// Puts the shop back to choosing: no stored cost, offers on show, done button on. Calling it in
// that state changes nothing, so Refresh does so on each opening.
void FestRedeemUI::HideConfirmPanel() {
    rewardRedeemCost = 0;
    confirmPanel->SetActive(false);
    rewardPanel->SetActive(true);
    doneButton->SetInteractable(true);
}

} // namespace flonk
