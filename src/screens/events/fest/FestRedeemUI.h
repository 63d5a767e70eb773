#pragma once

#include <array>

#include "screens/events/coins/CoinShopUI.h"

namespace flonk {

class Image;
class Label;

// The fest shop: four bundles of powerups for the fest's coins. A purchase asks first, and then takes the coins and
// hands over the powerups in one go.
class FestRedeemUI : public CoinShopUI {
public:
    static constexpr std::array<unsigned, 4> costs{20, 30, 40, 50};
    static constexpr char logStatName[] = "festredeem";

    FestRedeemUI();

    std::string ButtonTitle() const override;

    void RedeemButtonPressed(unsigned cost);
    void ConfirmRedeemButtonPressed();
    void CancelRedeemButtonPressed() { HideConfirmPanel(); }
    void DoneButtonPressed() { SetActive(false); }

    // The powerups of the bundle of that cost, each once; none for any other cost.
    static std::vector<std::string> BundleOf(unsigned cost);

private:
    void Refresh() override;
    void BuildOffers(Ref<Widget> parent);
    void BuildConfirmPanel(Ref<Widget> parent);
    void CheckRedeem(unsigned cost);
    void ConfirmRedeem();
    void HideConfirmPanel();

    Ref<Widget> rewardPanel;
    std::array<Ref<GlossButton>, 4> rewardButtons;
    std::array<Ref<Image>, 4> rewardImages;
    std::array<Ref<Label>, 4> rewardDescTexts;
    std::array<Ref<Label>, 4> costTexts;
    Ref<Widget> confirmPanel;
    Ref<Label> confirmCostText;
    Ref<Label> confirmRewardDescText;
    Ref<Image> confirmRewardImage;
    Ref<Label> confirmCongratsText;
    Ref<GlossButton> confirmRedeemButton;
    Ref<GlossButton> cancelRedeemButton;
    Ref<GlossButton> doneButton;

    unsigned rewardRedeemCost = 0; // of the offer being confirmed
};

} // namespace flonk
