/*
 * Holds the opening sequence and the common widgets of the prize screens. Init stores the button
 * and the sound, notes whether the event runs, has the subclass fill its parts in Refresh, and
 * only then shows the screen. ShowStanding uses the widgets made by BuildTimer, so a subclass must
 * call BuildTimer before ShowStanding can run.
 */
#include "screens/events/prizes/PrizeEventRedeemUI.h"

#include "engine/ui/Label.h"
#include "events/schedule/TimedEventManager.h"
#include "kit/Ui.h"
#include "screens/events/common/EventButton.h"

namespace flonk {

PrizeEventRedeemUI::PrizeEventRedeemUI(float width, const std::string& englishTitle, const std::string& englishRules,
                                       const std::string& englishCheer)
    : Modal(width) {
    const auto ui = Ui(card);
    AddTitle(englishTitle);
    descText = ui.Paragraph("descText", englishRules);
    allClaimedText = ui.Paragraph("allClaimedText", englishCheer).Tint(palette::gold);
}

void PrizeEventRedeemUI::Init(Ref<EventButton> button, Ref<AudioSource> sound) {
    homeButton = std::move(button);
    soundAudioSource = std::move(sound);
    // Must be set before Refresh, which reads it. The button is stored earlier too, since a
    // Refresh may call PrizesTaken.
    active = Event().IsEventActive();
    Refresh();
    SetActive(true);
}

void PrizeEventRedeemUI::PrizesTaken() {
    if (homeButton)
        homeButton->UpdateAvailableCount();
}

void PrizeEventRedeemUI::BuildTimer(const UiParent& parent) {
    auto timer = parent.Panel("timerPanel").AsRow(10).Pad(18, 8);
    timerText = timer.Text("timerText");
    timerPanel = timer;
}

void PrizeEventRedeemUI::BuildDoneButton() {
    Ui(card).Button("doneButton", "done", palette::green).Width(300).OnClick({this, [this] { SetActive(false); }});
}

void PrizeEventRedeemUI::ShowStanding(bool allWon) {
    if (!active)
        timerText->SetText(EventButton::PendingTimerText(Event()));
    timerPanel->SetActive(!active);
    descText->SetActive(!allWon);
    allClaimedText->SetActive(allWon);
}

} // namespace flonk
