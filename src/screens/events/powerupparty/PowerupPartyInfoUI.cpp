/*
 * Builds the party's card and fills it when it opens. Init reads once whether the party runs,
 * shows the winnings or the wait by that, and starts the turn of powerups. From then on OnFrame
 * calls ShowNextPowerup whenever the current one has had its time. The count and the wait are
 * written only in Init, so they stand still while the card is open.
 */
#include "screens/events/powerupparty/PowerupPartyInfoUI.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "events/RewardDataManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"
#include "screens/events/common/EventButton.h"
#include "screens/level/events/PowerupPartyLevelUI.h"

namespace flonk {

PowerupPartyInfoUI::PowerupPartyInfoUI() : Modal(900) {
    const auto ui = Ui(card);
    auto title = ui.Row(16).Named("titleRow");
    title.Picture("titleBoltImage", Sprite("events/bolt"), 80);
    title.Title("powerupPartyTitleText", "powerup party!").FontSize(40);
    AddBoltItemPictures(card);

    auto reward = ui.Well("rewardPanel").AsRow(16);
    rewardPowerupImage = reward.Picture("rewardPowerupImage", {}, 110);
    rewardPowerupDescText = reward.Text("rewardPowerupDescText").FontSize(26).Wrap().Grow();

    auto count = ui.Well("countPanel").AsRow(12).Pad(20, 8);
    count.Caption("countTitleText", "powerups won:");
    countValueText = count.Title("countValueText").FontSize(40).Tint(palette::gold);
    count.Caption("nextTitleText", "next:");
    nextPowerupImage = count.Picture("nextPowerupImage", {}, 64);
    // Init shows exactly one of the two panels: countPanel while the party runs, timerPanel
    // otherwise.
    countPanel = count;
    auto timer = ui.Well("timerPanel").Pad(20, 8);
    timerText = timer.Title("timerText").FontSize(32).Tint(palette::gold);
    timerPanel = timer;
    ui.Button("doneButton", "got it", palette::green)
        .Width(300)
        .OnClick({this, &PowerupPartyInfoUI::DoneButtonPressed});
}

void PowerupPartyInfoUI::Init() {
    const PowerupPartyManager& party = GameManager::GetPowerupPartyManager();
    powerupPartyActive = party.IsPowerupPartyActive();
    nextAvailablePowerupIndex =
        static_cast<unsigned>(Random::Int(0, static_cast<int>(PowerupPartyManager::GetRewardPowerupCount())));
    // Comes before SetActive, so the card does not open on an empty picture or on the one from the
    // last visit.
    ShowNextPowerup();
    if (powerupPartyActive) {
        countValueText->SetText(std::to_string(party.GetTotalCollectedPowerupCount()));
        nextPowerupImage->SetSprite(
            GameManager::GetRewardDataManager().GetRewardPrizeLGSprite(party.GetLevelRewardPowerupName()));
    } else {
        timerText->SetText(EventButton::PendingTimerText(party));
    }
    countPanel->SetActive(powerupPartyActive);
    timerPanel->SetActive(!powerupPartyActive);
    SetActive(true);
}

void PowerupPartyInfoUI::ShowNextPowerup() {
    const std::string name = PowerupPartyManager::GetRewardPowerupName(nextAvailablePowerupIndex);
    rewardPowerupImage->SetSprite(GameManager::GetRewardDataManager().GetRewardPrizeLGSprite(name));
    rewardPowerupDescText->SetText(
        BoltRewardText(name, PowerupPartyManager::GetRewardBoltCount(nextAvailablePowerupIndex)));
    // Wraps past the last powerup: with 5 of them, index 4 is followed by (4 + 1) % 5 = 0. The
    // count must not be zero.
    nextAvailablePowerupIndex = (nextAvailablePowerupIndex + 1) % PowerupPartyManager::GetRewardPowerupCount();
    // Counted from the moment of showing, so a late frame delays the next change and skips no
    // powerup.
    powerupChangeTime = Time::Now() + powerupChangeDeltaTime;
}

void PowerupPartyInfoUI::OnFrame() {
    Modal::OnFrame();
    // The time is 0 until Init first runs, and the test keeps the cycling from starting before
    // then.
    if (powerupChangeTime != 0 && Time::IsReached(powerupChangeTime))
        ShowNextPowerup();
}

} // namespace flonk
