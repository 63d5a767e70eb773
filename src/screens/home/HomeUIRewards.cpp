// Where the rewards and the timed events stand on the home screen.

#include "engine/ui/FitBox.h"
#include "events/RewardDataManager.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/events/coins/CoinEventButton.h"
#include "screens/events/common/EventButtons.h"
#include "screens/events/daily/DailyRewardOffer.h"
#include "screens/events/fest/FestRedeemUI.h"
#include "screens/events/powerupparty/PowerupPartyInfoButton.h"
#include "screens/events/powerupparty/PowerupPartyInfoUI.h"
#include "screens/events/prizes/PrizeEventButtons.h"
#include "screens/events/prizes/PrizeGridEventRedeemUI.h"
#include "screens/events/prizes/PrizeLadderEventRedeemUI.h"
#include "screens/events/rewards/BugBountyUI.h"
#include "screens/events/rewards/RewardsPanel.h"
#include "screens/events/stickers/StickerPartyRedeemUI.h"
#include "screens/home/HomeTitle.h"
#include "screens/home/HomeUI.h"
#include "screens/home/LevelColumn.h"
#include "screens/home/ReportFailures.h"

namespace flonk {

// Needs the title, which BuildLeftColumn makes first. It leaves behind dailyRewardOffer for
// BuildEventButtons and restoreProgressButton for BuildRestoreProgress, so both must run later.
void HomeUI::BuildRewards(Widget& column) {
    auto ui = Ui(&column);
    auto dailyRewardButton = ui.Button("dailyRewardButton", "collect your daily reward!", palette::orange);
    Ui(dailyRewardButton.Icon(Sprite("events/gift"), 84).Height(140)->TitleText()).FontSize(26).Wrap();
    dailyRewardButton->glowColor = palette::gold;
    dailyRewardOffer = Add<DailyRewardOffer>("dailyRewardOffer", this, title, dailyRewardButton);

    // Takes the height that the rest of the column leaves over. ScaleLayout reads its width to
    // decide how wide the rewards panel may be.
    scaleLeftMidPanel = ui.Stack().Named("scaleLeftMidPanel").Grow();
    rewardsPanel = Ui(scaleLeftMidPanel).Add<RewardsPanel>("rewardsPanel", this);
    // The level column does not exist yet, as the center column is built after the left one. The
    // lambda therefore captures this and looks levelColumn up when the event fires.
    rewardsPanel->refreshed.Add({this, [this](bool any) { levelColumn->anyCompleteUnclaimedRewards = any; }});

    restoreProgressButton =
        ui.Button("restoreProgressButton", "progress restored!", palette::teal).Icon("star").Hidden();
    // Hidden and not interactable until OfferRestoredProgress turns both around.
    // RestoreProgressButtonPressed puts both back.
    restoreProgressButton->SetInteractable(false);
}

// One or two events run at a time as a rule. When there are more, their buttons shrink to share the room.
void HomeUI::BuildEventButtons(Widget& column) {
    // The stack grows into the height that is free in the right column, and the box keeps the
    // buttons at its top.
    auto room = Ui(&column).Stack().Grow().Add<FitBox>("eventRoom", anchor::top).Fill();
    eventButtonContainer = room.Column(8).Named("eventButtonContainer");
    auto buttons = Ui(eventButtonContainer);
    eventButtons = Add<EventButtons>("eventButtons", title);
    // The left column must be built by now, because BuildRewards makes dailyRewardOffer. Once the
    // official time is known, the event buttons are asked to update.
    dailyRewardOffer->officialTimeListeners.Add({this, [this] { eventButtons->UpdateSoon(); }});

    // In the order of their updates: fest, powerup party, prize grid, prize ladder, sticker party.
    eventButtons->Join(buttons.AddHidden<CoinEventButton>(
        "festRedeemButton", AddHidden<FestRedeemUI>("festRedeemCanvas"), GetSoundAudioSource()));

    const auto powerupParty =
        buttons.AddHidden<PowerupPartyInfoButton>("powerupPartyInfoButton", GetSoundAudioSource());
    // This button takes its panel through a field and not as an argument like the others, so the
    // field is set before the button joins the group.
    powerupParty->powerupPartyInfoCanvas = AddHidden<PowerupPartyInfoUI>("powerupPartyInfoCanvas");
    eventButtons->Join(powerupParty);

    // The grid and the ladder share one button class and differ in the event manager, panel,
    // color, words and picture passed in.
    eventButtons->Join(
        buttons.AddHidden<PrizeEventButton>("prizeGridEventRedeemButton", GameManager::GetPrizeGridEventManager(),
                                            AddHidden<PrizeGridEventRedeemUI>("prizeGridEventRedeemCanvas"),
                                            palette::teal, "prize grid", Sprite("events/grid"), GetSoundAudioSource()));

    eventButtons->Join(buttons.AddHidden<PrizeEventButton>(
        "prizeLadderEventRedeemButton", GameManager::GetPrizeLadderEventManager(),
        AddHidden<PrizeLadderEventRedeemUI>("prizeLadderEventRedeemCanvas"), palette::orange, "prize ladder",
        Sprite("events/ladder"), GetSoundAudioSource()));

    eventButtons->Join(buttons.AddHidden<CoinEventButton>("stickerPartyRedeemButton",
                                                          AddHidden<StickerPartyRedeemUI>("stickerPartyRedeemCanvas"),
                                                          GetSoundAudioSource()));
}

// Looks once a visit. A bounty is that visit's one announcement.
bool HomeUI::AnnounceBugBounty() {
    // The exchange sets the flag and tests its old value in one step. The first call goes on to
    // look, and later calls answer from what that one found. As the flag is set before the look, a
    // look that fails is not repeated.
    if (std::exchange(checkedBugBounty, true))
        return bugBountyData != nullptr;
    ReportFailures("bugbounty", [this] {
        bugBountyData = GameManager::GetRewardDataManager().CheckBugBounty();
        // The announcement may run after this method has returned, and it reads bugBountyData
        // through this, so the field has to keep the bounty until then. The panel is made at that
        // point, so a visit without a bounty builds none.
        if (bugBountyData)
            AnimAnnouncement(WhileAlive([this] { AddHidden<BugBountyUI>("bugBountyCanvas")->Init(*bugBountyData); }));
    });
    return bugBountyData != nullptr;
}

} // namespace flonk
