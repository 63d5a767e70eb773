/*
 * Holds the event buttons in a list and, when a pass is due, advances each event before its
 * button. Init begins a visit by hiding the buttons and clearing their flags, and makes a pass due
 * at once. The first update of an entry sets its button up; later ones refresh the time.
 */
#include "screens/events/common/EventButtons.h"

#include <cmath>

#include "engine/platform/DateTime.h"
#include "engine/scene/Time.h"
#include "events/schedule/TimedEventManager.h"
#include "events/schedule/TimedEvents.h"
#include "screens/events/common/EventButton.h"
#include "screens/home/HomeTitle.h"

namespace flonk {

EventButtons::EventButtons(Ref<HomeTitle> title) : title(title) {}

void EventButtons::Join(Ref<EventButton> button) {
    entries.push_back({button});
}

void EventButtons::Init() {
    TimedEvents::UpdateOfficialTimestamp(DateTime::UtcNow());
    for (Entry& entry : entries) {
        entry.inited = false;
        entry.button->SetActive(false);
    }
    UpdateSoon();
}

void EventButtons::OnFixedStep() {
    if (!Time::IsReached(nextFestTimerUpdate))
        return;
    // Rounding down keeps passes on whole seconds: one at 12.7 sets the next for 22.
    nextFestTimerUpdate = std::floor(Time::Now()) + festTimerInterval;
    for (Entry& entry : entries)
        Update(entry);
}

void EventButtons::Update(Entry& entry) {
    EventButton& button = *entry.button;
    TimedEventManager& manager = button.Manager();
    if (!manager.IsEventActiveOrPending()) {
        if (button.IsActive())
            button.SetActive(false);
        return;
    }
    if (button.IsScreenOpen())
        return;
    manager.UpdateActiveEvent();
    // Later updates end here, so an event sets the logo's gradient once in a visit at most.
    if (std::exchange(entry.inited, true)) {
        button.UpdateTimer();
        return;
    }
    button.Init();
    // The advance may just have ended it.
    if (const auto gradient = manager.GetLogoGradient(); gradient && manager.IsEventActiveOrPending())
        title->SetLogoGradient(*gradient);
}

} // namespace flonk
