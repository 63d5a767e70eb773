/*
 * Builds three prize wheels and runs a spin from payment check to prize. StartSpin checks the
 * price and locks the buttons, OnFixedStep turns and slows the wheel, StopSpin reads the quarter,
 * ConfirmRedeem pays and shows the prize, and HideConfirmPanel unlocks the screen after a delay.
 * These steps share wheelRotateAngle: negative is the idle drift, positive a spin, and zero a
 * wheel resting on its prize.
 */
#include "screens/events/stickers/StickerPartyRedeemUI.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Label.h"
#include "events/RewardDataManager.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/ItemPicture.h"
#include "kit/Panel.h"
#include "kit/Ui.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr float wheelSide = 360;
constexpr float prizeRadius = 100;
constexpr float prizeDelay = 3;
constexpr const char* itemColors[] = {"red", "orange", "yellow", "green", "blue", "purple"};

StickerPartyManager& Party() {
    return GameManager::GetStickerPartyManager();
}

// Clockwise, as the wheel turns, in 0 to 360.
float WheelAngleOf(const Image& wheel) {
    // A clockwise turn makes the rotation negative, hence the minus sign. The remainder keeps its
    // sign, so a rotation of 30 gives -30 and then 330, while -450 gives 90.
    const float angle = std::fmod(-wheel.Rotation(), 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

StickerPartyRedeemUI::Rest StickerPartyRedeemUI::RestOf(float wheelAngle) {
    int angle = static_cast<int>(std::lround(wheelAngle));
    // Zero is the same place as a full turn, and counts as the end of the last quarter.
    if (angle <= 0)
        angle += 360;
    // Whole multiples of 90 are the seams, so the wheel steps back one degree into the quarter it
    // was leaving: 90 becomes 89 in quarter 0, and 0 becomes 359 in quarter 3.
    if (angle % 90 == 0)
        --angle;
    // Taking one off before the whole-number division keeps each quarter's last degree in it: 91
    // gives 90 / 90 = 1, and 359 gives 358 / 90 = 3.
    return {static_cast<float>(angle), std::clamp((angle - 1) / 90, 0, 3)};
}

StickerPartyRedeemUI::StickerPartyRedeemUI() : CoinShopUI(Party(), 1100, "sticker party prize wheels!") {
    auto items = Ui(card).Row(8).Named("itemRow");
    for (const char* color : itemColors) {
        const auto item = items.Add<ItemPicture>(std::string("item ") + color, 52);
        // Left blank here; Refresh gives it the party's current sticker.
        smallStickerImages.push_back(Ui(item).Picture("stickerImage", {}, 24).Pin(anchor::topRight, {4, 4}));
        itemColorImageMap[color] = item;
    }
    BuildStanding();

    // The notice and the prize sit over the wheel, clear of the buttons that pick one.
    const Ref<Widget> wheels = BuildWheels(middle);
    Ui(BuildNotice(wheels, "not enough stickers for that wheel yet!")).MaxWidth(wheelSide);
    auto prize = Ui(wheels)
                     .Add<Panel>("confirmPanel", palette::card)
                     .Pin(anchor::center)
                     .Pad(30, 24)
                     .Gap(8)
                     .MaxWidth(wheelSide)
                     .Hidden();
    prize->rimColor = palette::gold;
    confirmRewardImage = prize.Picture("confirmRewardImage", {}, 140);
    confirmRewardDescText = prize.Title("confirmRewardDescText").FontSize(36).Tint(palette::gold);
    confirmPanel = prize;

    auto buttons = Ui(card).Row(20);
    spinButton = buttons.Button("spinButton", "spin!", palette::orange)
                     .Width(300)
                     .OnClick({this, &StickerPartyRedeemUI::SpinButtonPressed});
    doneButton = buttons.Button("doneButton", "done", palette::green)
                     .Width(300)
                     .OnClick({this, &StickerPartyRedeemUI::DoneButtonPressed});
}

Ref<Widget> StickerPartyRedeemUI::BuildWheels(Ref<Widget> parent) {
    auto panel = Ui(parent).Row(24).Named("rewardPanel");
    rewardPanel = panel;
    auto tiers = panel.Column(12).Named("tierButtons");
    tiers.Caption("tierTitleText", "choose a wheel");
    for (int tier = 0; tier < 3; ++tier) {
        const std::string number = std::to_string(tier + 1);
        // The tier is captured by value, as the loop changes its own copy.
        auto button = tiers.Button("tier" + number + "PrizeWheelButton", "", palette::purple)
                          .Size(260, 96)
                          .OnClick({this, [this, tier] { TierPrizeWheelButtonPressed(tier); }});
        // A wheel's button tells its price, in stickers; its colour is the wheel's.
        Ui(button->TitleText()).FontSize(40)->SetText(std::to_string(spinCosts[tier]));
        coinImages.push_back(Ui(button).Picture("costImage", {}, 48));
        prizeButtonBorders[tier] = Ui(button).Add<Widget>("tier" + number + "BorderPanel").Fill(-6);
        Ui(prizeButtonBorders[tier]).Add<Image>("rim", Sprite("home/border"), palette::gold).Fill();
        prizeWheelButtons[tier] = button;
    }
    auto wheels = panel.Stack().Size(wheelSide, wheelSide + 40).Named("wheels");
    for (int tier = 0; tier < 3; ++tier) {
        const std::string number = std::to_string(tier + 1);
        // The holder keeps the pointer beside the wheel, not inside it, so the pointer stands
        // still while the wheel turns. Hiding the holder hides both.
        auto holder = wheels.Stack().Named("tier" + number + "Wheel").Fill();
        // It turns about its centre.
        auto wheel = holder.Picture("tier" + number + "PrizeWheelImage", Sprite("events/wheel"), wheelSide)
                         .Pin(anchor::bottom, {0, wheelSide / 2});
        wheel->SetPivot(anchor::center);
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Quarter centres lie at 45, 135, 225 and 315 degrees, counted against the turn. A
            // clockwise turn of 45 thus brings quarter 0 under the pointer, which is the middle of
            // the range that RestOf gives it. Each picture is tilted by the same angle, so it
            // stands upright when it gets there.
            const float angle = 90.0f * static_cast<float>(quarter) + 45;
            const float radians = angle * 3.14159265f / 180;
            const Vec2 place{-std::sin(radians) * prizeRadius, std::cos(radians) * prizeRadius};
            Ui(wheel)
                .Picture("prize", GameManager::GetRewardDataManager().GetRewardPrizeSprite(prizeNames[tier][quarter]),
                         96)
                .Pin(anchor::center, place)
                ->SetRotation(angle);
        }
        Ui(wheel).Picture("trim", Sprite("events/wheeltrim"), wheelSide).Fill();
        prizePointerImages[tier] =
            holder.Picture("tier" + number + "PrizePointerImage", Sprite("events/pointer"), 64).Pin(anchor::top);
        prizeWheelImages[tier] = wheel;
        wheelHolders[tier] = holder;
    }
    return wheels;
}

std::string StickerPartyRedeemUI::ButtonTitle() const {
    return Localize("sticker party!");
}

void StickerPartyRedeemUI::Refresh() {
    for (const auto& [color, image] : itemColorImageMap)
        image->Show("symbol", color);
    for (const Ref<Image>& image : smallStickerImages)
        image->SetSprite(Party().GetStickerTinySprite());

    // A hide still due from the last opening could fall into a new spin. It would make the turn
    // negative, and the next step would end the spin at once.
    CancelCalls("HideConfirmPanel");
    // A spin cut short is dropped without a charge, since Redeem is called only once a wheel has
    // stopped.
    spinInProgress = false;
    wheelSpinDamper = wheelSpinDamperDelta = 0;
    wheelRotateAngle = defaultWheelRotateAngle;
    // Opens on the third wheel, the dearest one at 40 stickers.
    SetWheelIndex(2);
    SetButtonsInteractable(true);

    const Color rewardColors[] = {Party().GetReward1Color(), Party().GetReward2Color(), Party().GetReward3Color()};
    for (std::size_t tier = 0; tier < 3; ++tier) {
        prizeWheelButtons[tier]->SetColor(rewardColors[tier]);
        prizeWheelButtons[tier]->TitleText()->SetColor(palette::InkOn(rewardColors[tier]));
        prizeWheelImages[tier]->SetColor(rewardColors[tier]);
        prizePointerImages[tier]->SetColor(rewardColors[tier]);
    }
    confirmPanel->SetActive(false);
    spinButton->SetActive(active);
}

void StickerPartyRedeemUI::TierPrizeWheelButtonPressed(int index) {
    Play("discItem" + std::to_string(index + 1));
    SetWheelIndex(index);
}

void StickerPartyRedeemUI::SetWheelIndex(int index) {
    wheelIndex = std::clamp(index, 0, 2);
    for (int tier = 0; tier < 3; ++tier) {
        wheelHolders[tier]->SetActive(tier == wheelIndex);
        prizeButtonBorders[tier]->SetActive(tier == wheelIndex);
    }
}

// Turns the wheel by the current speed, then lowers the speed by a damper that itself grows each
// step. After n steps the speed is 20 - d * n * (n + 1) / 2, where d is the random damper of this
// spin. A d of 0.005 stops the wheel after about 89 steps, and 0.001 after about 200.
void StickerPartyRedeemUI::OnFixedStep() {
    if (wheelRotateAngle == 0)
        return;
    prizeWheelImages[wheelIndex]->Rotate(-wheelRotateAngle);
    // The idle drift ends here: it neither slows down nor clicks.
    if (!spinInProgress)
        return;
    wheelRotateAngle -= wheelSpinDamper;
    if (wheelRotateAngle <= 0) {
        Play("itemClick");
        StopSpin();
        return;
    }
    wheelSoundAngle += wheelRotateAngle;
    wheelSpinDamper += wheelSpinDamperDelta;
    // Clicks about every 45 degrees. The excess is dropped, so at nearly 20 a step the first click
    // comes on the third step, at about 60.
    if (wheelSoundAngle >= wheelSoundAngleDelta) {
        wheelSoundAngle = 0;
        Play("itemClick");
    }
}

void StickerPartyRedeemUI::StartSpin() {
    if (!active || spinInProgress || confirmPanel->IsActive())
        return;
    // Kept until the wheel stops, so the charge matches the wheel that was spun.
    spinCost = spinCosts[static_cast<std::size_t>(wheelIndex)];
    const unsigned total = Party().GetFestCoinCount();
    // This also guards the unsigned subtraction below. With 25 stickers, the wheel for 40 brings
    // the notice, and the one for 20 shows 5 left.
    if (total < spinCost) {
        ShowNotice();
        return;
    }
    // Only the number shown goes down here; the stickers themselves are still to be redeemed.
    ShowCount(total - spinCost);
    // With the wheel buttons off, a press cannot change wheelIndex in the middle of a spin.
    SetButtonsInteractable(false);
    spinInProgress = true;
    wheelRotateAngle = baseWheelSpinAngle;
    wheelSpinDamperDelta = wheelSpinDamper = Random::Float(minWheelSpinDamperDelta, maxWheelSpinDamperDelta);
    wheelSoundAngle = 0;
}

void StickerPartyRedeemUI::StopSpin() {
    wheelRotateAngle = 0;
    spinInProgress = false;
    const Ref<Image>& wheel = prizeWheelImages[static_cast<std::size_t>(wheelIndex)];
    const Rest rest = RestOf(WheelAngleOf(*wheel));
    // Sets the wheel to the angle the prize was read from, so that picture and prize agree even
    // beside a seam.
    wheel->SetRotation(-rest.angle);
    ConfirmRedeem(prizeNames[static_cast<std::size_t>(wheelIndex)][static_cast<std::size_t>(rest.quarter)]);
    // The player may leave while the prize is still up; the spin and wheel buttons wait for
    // HideConfirmPanel.
    doneButton->SetInteractable(true);
}

void StickerPartyRedeemUI::ConfirmRedeem(const std::string& prizeName) {
    // Payment and prize go through in one call. If it is refused, no prize is shown and the screen
    // returns to its idle state.
    if (!Party().Redeem(spinCost, {prizeName})) {
        Log("***StickerPartyRedeemUI.ConfirmRedeem early exit due to insufficient funds");
        HideConfirmPanel();
        return;
    }
    CoinsSpent();
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    confirmRewardImage->SetSprite(rewards.GetRewardPrizeSprite(prizeName));
    confirmRewardDescText->SetText(Localize(rewards.GetRewardPrizeDisplayName(prizeName)));
    confirmPanel->SetActive(true);
    Play("fanfare");
    // For these 3 seconds the speed stays at zero, so the wheel rests on the prize it gave.
    CallAfter("HideConfirmPanel", prizeDelay, [this] { HideConfirmPanel(); });
    WebManager::LogPlayerMiscStats(logStatName, std::to_string(spinCost));
}

void StickerPartyRedeemUI::HideConfirmPanel() {
    confirmPanel->SetActive(false);
    SetButtonsInteractable(true);
    // Sets the wheel drifting again, against the direction of a spin.
    wheelRotateAngle = defaultWheelRotateAngle;
}

void StickerPartyRedeemUI::SetButtonsInteractable(bool on) {
    doneButton->SetInteractable(on);
    spinButton->SetInteractable(on);
    for (const Ref<GlossButton>& button : prizeWheelButtons)
        button->SetInteractable(on);
}

void StickerPartyRedeemUI::Play(const std::string& sound) const {
    GameManager::PlaySound(sound, soundAudioSource);
}

} // namespace flonk
