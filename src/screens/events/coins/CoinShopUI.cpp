/*
 * Holds what the shops of coin events share: a title row, the coin count or the wait for the
 * event, and a notice that hides itself. BuildStanding and BuildNotice must both have run before
 * Init, because ShowStanding writes to the widgets they make. Init then brings the standing up to
 * date, calls Refresh and activates the card.
 */
#include "screens/events/coins/CoinShopUI.h"

#include "engine/ui/Label.h"
#include "events/coins/CoinEventManager.h"
#include "kit/Panel.h"
#include "kit/Ui.h"
#include "screens/events/coins/CoinEventButton.h"

namespace flonk {
namespace {

constexpr float noticeDelay = 2;

} // namespace

CoinShopUI::CoinShopUI(CoinEventManager& event, float width, const std::string& englishTitle)
    : Modal(width), event(event) {
    // The coin pictures start without a sprite and are gathered in coinImages, through which
    // ShowStanding gives them all that of the event's look.
    auto title = Ui(card).Row(16).Named("titleRow");
    coinImages.push_back(title.Picture("coinImage", {}, 84));
    titleText = title.Title("titleText", englishTitle).FontSize(40).Wrap().Grow();
    coinImages.push_back(title.Picture("coinImage2", {}, 84));
}

void CoinShopUI::BuildStanding(const std::string& countCaption) {
    const auto ui = Ui(card);
    auto count = ui.Well("countPanel").AsRow(10).Pad(20, 8);
    if (!countCaption.empty())
        count.Caption("countTitleText", countCaption);
    countValueText = count.Title("countValueText").FontSize(40).Tint(palette::gold);
    coinImages.push_back(count.Picture("countImage", {}, 48));
    countPanel = count;
    auto timer = ui.Well("timerPanel").Pad(20, 8);
    timerText = timer.Title("timerText").FontSize(32).Tint(palette::gold);
    timerPanel = timer;

    middle = ui.Stack().Named("middle");
}

Ref<Widget> CoinShopUI::BuildNotice(Ref<Widget> parent, const std::string& english) {
    auto notice =
        Ui(parent).Add<Panel>("insufficientFundsPanel", palette::card).Pin(anchor::center).Pad(30, 24).Hidden();
    notice->rimColor = palette::gold;
    notice.Title("insufficientFundsText", english).FontSize(30).Wrap();
    insufficientFundsPanel = notice;
    return notice;
}

void CoinShopUI::Init(Ref<CoinEventButton> button, Ref<AudioSource> sound) {
    homeButton = std::move(button);
    soundAudioSource = std::move(sound);
    ShowStanding();
    Refresh();
    SetActive(true);
}

// Does nothing while there is no home button, as before the first Init.
void CoinShopUI::CoinsSpent() {
    if (homeButton)
        homeButton->UpdateAvailableCount();
}

void CoinShopUI::ShowStanding() {
    // This is set first because ShowCount reads it: a stale value from the last opening could
    // blank a running event's count.
    active = event.IsEventActive();
    for (const Ref<Image>& image : coinImages)
        image->SetSprite(event.GetLook().sprite);
    // An event that is only due has no total yet, and is not asked for one.
    ShowCount(active ? event.GetFestCoinCount() : 0);
    if (!active)
        timerText->SetText(EventButton::PendingTimerText(event));
    // A hide still waiting from an earlier notice is dropped, and the notice itself goes at once,
    // so neither carries over into this opening.
    CancelCalls("HideInsufficientFundsPanel");
    insufficientFundsPanel->SetActive(false);
    countPanel->SetActive(active);
    timerPanel->SetActive(!active);
}

void CoinShopUI::ShowCount(unsigned count) {
    countValueText->SetText(active ? std::to_string(count) : "");
}

void CoinShopUI::ShowNotice() {
    insufficientFundsPanel->SetActive(true);
    // Dropping the waiting hide gives a repeated notice its full delay: shown at 0 and again at
    // 1.5, it goes at 3.5 and not at 2.
    CancelCalls("HideInsufficientFundsPanel");
    CallAfter("HideInsufficientFundsPanel", noticeDelay, [this] { insufficientFundsPanel->SetActive(false); });
}

} // namespace flonk
