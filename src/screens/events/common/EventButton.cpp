#include "screens/events/common/EventButton.h"

#include "events/schedule/TimedEventManager.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/home/HomeUI.h"

namespace flonk {

EventButton::EventButton(TimedEventManager& manager, Color face, const std::string& englishTitle, Sprite icon)
    : GlossButton(face, englishTitle), manager(manager) {
    auto ui = Ui<GlossButton>(this).Icon(std::move(icon), 72).Gap(14).Pad({16, 16, 10, 14});
    timerText = Ui(SubtitleText()).Named("timerText").FontSize(20).Wrap();
    // A long title takes two lines where one would draw it smaller than the timer below it.
    Ui(TitleText()).FontSize(28).Wrap();
    TitleText()->EditStyle().oneLineMinSize = timerText->Style().size;
    // The count sits on the picture's outer corner, where it covers no text in any language or width.
    availableValueText = Ui(IconImage()).Badge("availableValueText").Pin(anchor::topLeft, {-10, 10}).Hidden();
    // It changes as prizes are taken on the event's own screen, which has its sounds and pops for that.
    availableValueText->popsOnChange = false;
    clicked.Add({this, &EventButton::Pressed});
    // The timer is put together from pieces, so no localizer keeps it in the player's language.
    GameManager::AddUpdateLanguageListener({this, &EventButton::UpdateTimer});
}

void EventButton::Init() {
    UpdateAvailableCount();
}

void EventButton::UpdateAvailableCount() {
    const unsigned count = manager.IsEventActive() ? AvailableCount() : 0;
    availableValueText->SetActive(count > 0);
    if (count > 0)
        availableValueText->SetCount(count);
    UpdateTimer();
}

// An event that the server's clock starts after the device's clock ended another shows its button again.
void EventButton::UpdateTimer() {
    SetActive(manager.IsEventActiveOrPending());
    if (manager.IsEventPending()) {
        timerText->SetText(PendingTimerText(manager));
    } else if (manager.IsEventActive()) {
        const std::string left = manager.GetActiveEventTimerString();
        // The space tells this "left" of time from the "left" of a direction; the suffix brings its own.
        std::string leftWord = Localize("left ");
        while (leftWord.ends_with(' '))
            leftWord.pop_back();
        timerText->SetText((left.empty() ? Localize("ended!") : left + " " + leftWord) + ActiveTimerSuffix());
    }
}

std::string EventButton::PendingTimerText(const TimedEventManager& manager) {
    const std::string until = manager.GetPendingEventTimerString();
    return until.empty() ? Localize("coming soon") : Localize("coming in") + " " + until;
}

void EventButton::Pressed() {
    if (!HomeUI::AnyModalPanelActive())
        OpenScreen();
}

} // namespace flonk
