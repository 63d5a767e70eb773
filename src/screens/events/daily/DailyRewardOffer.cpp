/*
 * Runs one check in two modes: the timed one may put the offer up, and the one behind a press
 * collects the reward. Both ask the server for its time and meet again in OnServerTimestamp, which
 * sets the timed events' clock and tells the listeners before it looks at rewards. The button's
 * interactable flag doubles as state, since a check runs only while it is off.
 */
#include "screens/events/daily/DailyRewardOffer.h"

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "events/rewards/DailyRewards.h"
#include "events/schedule/TimedEvents.h"
#include "foundation/utils/Utils.h"
#include "hub/language/LanguageLocalizer.h"
#include "screens/events/daily/DailyRewardUI.h"
#include "screens/home/HomeUI.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr double dailyRewardTimerInterval = 3600;
constexpr double minDailyRewardCheckDeltaTime = 600;

// Why a press brings no reward. The button says these in English whatever the player's language.
constexpr char noInternetText[] = "unable to access internet";
constexpr char serverErrorText[] = "server error, try again later";

// When the server was last asked, on this visit or an earlier one; 0 lets the next check through.
double lastDailyRewardCheckTime = 0;

const OnReset forgetChecks([] { lastDailyRewardCheckTime = 0; });

} // namespace

DailyRewardOffer::DailyRewardOffer(Ref<HomeUI> homeUI, Ref<Widget> splashButton, Ref<GlossButton> dailyRewardButton)
    : homeUI(homeUI), splashButton(splashButton), dailyRewardButton(dailyRewardButton),
      dailyRewardUI(homeUI->AddHidden<DailyRewardUI>("dailyRewardCanvas")) {
    dailyRewardButton->clicked.Add({this, &DailyRewardOffer::DailyRewardButtonPressed});
    // Leaves the button not interactable, without which the first check would return at once.
    Withdraw();
}

void DailyRewardOffer::Withdraw() {
    ShowButton(false);
}

void DailyRewardOffer::ShowButton(bool isOffered) {
    splashButton->SetActive(!isOffered);
    dailyRewardButton->SetActive(isOffered);
    dailyRewardButton->SetInteractable(isOffered);
}

void DailyRewardOffer::OnFixedStep() {
    if (!Time::IsReached(nextDailyRewardTimerUpdate))
        return;
    // The time is 0 until the first check, so that one is tried again on each step until there is
    // internet. Later checks don't wait: CheckDailyReward drops them when offline.
    if (nextDailyRewardTimerUpdate == 0 && !Device::IsInternetReachable()) {
        if (!std::exchange(isWaitingForInternet, true))
            Log("HomeUI skipping daily reward check because internet not ready");
        return;
    }
    nextDailyRewardTimerUpdate = std::floor(Time::Now()) + dailyRewardTimerInterval;
    CheckDailyReward(false);
}

void DailyRewardOffer::DailyRewardButtonPressed() {
    if (HomeUI::AnyModalPanelActive())
        return;
    SetLocalizedText(dailyRewardButton->TitleText(), "getting your reward...");
    // This must come before the check, which does nothing while the button is interactable.
    dailyRewardButton->SetInteractable(false);
    CheckDailyReward(true);
}

void DailyRewardOffer::CheckDailyReward(bool claim) {
    if (dailyRewardButton->IsInteractable())
        return;
    if (!Device::IsInternetReachable()) {
        if (claim)
            dailyRewardButton->TitleText()->SetText(noInternetText);
        return;
    }
    const bool askedLately =
        lastDailyRewardCheckTime > 0 && !Time::HasPassed(lastDailyRewardCheckTime, minDailyRewardCheckDeltaTime);
    // The device's clock only saves needless requests; the server's time decides once the reply is
    // in.
    if (askedLately || !DailyRewards::IsDue(DateTime::UtcNow()))
        return;
    lastDailyRewardCheckTime = Time::Now();
    WebManager::FindInScene()->GetServerTimestamp(
        WhileAlive([this, claim](const WebTimestampSpec& reply, const std::string& error) {
            OnServerTimestamp(claim, reply, error);
        }));
}

void DailyRewardOffer::OnServerTimestamp(bool claim, const WebTimestampSpec& reply, std::string error) {
    // A reply can come without an error and still hold no usable date, so it is tested before it
    // is converted.
    if (error.empty() && Utils::GetTimestampDateString(reply.dt).empty())
        error = "invalid timestamp";
    if (!error.empty()) {
        Log("server error {}", error);
        if (claim)
            dailyRewardButton->TitleText()->SetText(serverErrorText);
        return;
    }
    const DateTime serverTime = Utils::TimestampStringToDateTime(reply.dt);
    TimedEvents::UpdateOfficialTimestamp(serverTime);
    officialTimeListeners.Notify();

    // The first good reply begins the rewards, by the server's time and not the device's.
    if (!DailyRewards::HasBegun())
        DailyRewards::Begin(serverTime);
    if (!DailyRewards::IsDue(serverTime))
        return;
    ShowButton(!claim);
    if (claim) {
        homeUI->CancelAutoClick();
        dailyRewardUI->Init(DailyRewards::Collect(serverTime));
        homeUI->PlaySound("fanfare");
    } else {
        // Lets the press that follows ask again at once; otherwise a claim within 600 seconds of
        // this check would be dropped.
        lastDailyRewardCheckTime = 0;
    }
}

} // namespace flonk
