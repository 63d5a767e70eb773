/*
 * Turns an event's state into one localised line: the time left while it is active, the wait while
 * it is pending, otherwise nothing.
 */
#include "screens/events/coins/EventTimerText.h"

#include "events/schedule/TimedEventManager.h"
#include "hub/language/Localize.h"

namespace flonk {

std::string EventTimerText(const TimedEventManager& event, const std::string& tail) {
    if (event.IsEventActive()) {
        const std::string left = event.GetActiveEventTimerString();
        const std::string text = left.empty() ? Localize("ended!") : left + " " + Localize("left");
        // The tail joins "ended!" as well, but a pending event's text leaves it out.
        return tail.empty() ? text : text + "  •  " + tail;
    }
    if (event.IsEventPending()) {
        const std::string pending = event.GetPendingEventTimerString();
        return pending.empty() ? Localize("coming soon") : Localize("coming in") + " " + pending;
    }
    return "";
}

} // namespace flonk
