#pragma once

#include <array>
#include <map>

#include "screens/events/coins/CoinShopUI.h"

namespace flonk {

class ItemPicture;

// The sticker party's three prize wheels. The player picks one, spins it for its price in stickers, and wins the
// prize of the quarter that the wheel stops under the pointer. The stickers are taken when it stops.
class StickerPartyRedeemUI : public CoinShopUI {
public:
    static constexpr std::array<unsigned, 3> spinCosts{20, 30, 40};
    static constexpr std::array<std::array<const char*, 4>, 3> prizeNames{{
        {"itemzap", "shuffle", "swap", "arcadetoken"},
        {"hzap", "vzap", "azap", "extralife"},
        {"hvzap", "dzap", "szap", "bonusmoves5"},
    }};
    static constexpr float defaultWheelRotateAngle = -0.3f;
    static constexpr float baseWheelSpinAngle = 20;
    static constexpr float minWheelSpinDamperDelta = 0.001f;
    static constexpr float maxWheelSpinDamperDelta = 0.005f;
    static constexpr float wheelSoundAngleDelta = 45;
    static constexpr char logStatName[] = "stickerpartyredeem";

    StickerPartyRedeemUI();

    std::string ButtonTitle() const override;

    void TierPrizeWheelButtonPressed(int index);
    void SpinButtonPressed() { StartSpin(); }
    void DoneButtonPressed() { SetActive(false); }

    // The quarter under the pointer of a wheel turned so far, and the angle that the wheel is set to, so that it
    // never rests on a seam. Quarter q lies under the pointer from 90q + 1 to 90(q + 1) degrees.
    struct Rest {
        float angle;
        int quarter;
    };
    static Rest RestOf(float wheelAngle);

    bool IsSpinning() const { return spinInProgress; }
    int GetWheelIndex() const { return wheelIndex; }

    void OnFixedStep() override;

private:
    void Refresh() override;
    Ref<Widget> BuildWheels(Ref<Widget> parent);
    void SetWheelIndex(int index);
    void StartSpin();
    void StopSpin();
    void ConfirmRedeem(const std::string& prizeName);
    void HideConfirmPanel();
    void SetButtonsInteractable(bool on);
    void Play(const std::string& sound) const;

    std::vector<Ref<Image>> smallStickerImages;
    std::map<std::string, Ref<ItemPicture>> itemColorImageMap;
    Ref<Widget> rewardPanel;
    std::array<Ref<GlossButton>, 3> prizeWheelButtons;
    std::array<Ref<Image>, 3> prizeWheelImages;
    std::array<Ref<Image>, 3> prizePointerImages;
    std::array<Ref<Widget>, 3> prizeButtonBorders;
    std::array<Ref<Widget>, 3> wheelHolders;
    Ref<Widget> confirmPanel;
    Ref<Image> confirmRewardImage;
    Ref<Label> confirmRewardDescText;
    Ref<GlossButton> spinButton;
    Ref<GlossButton> doneButton;

    unsigned spinCost = 0;
    int wheelIndex = 2;
    float wheelRotateAngle = 0; // each fixed step; 0 stands still
    bool spinInProgress = false;
    float wheelSpinDamperDelta = 0;
    float wheelSpinDamper = 0;
    float wheelSoundAngle = 0;
};

} // namespace flonk
