#pragma once

#include "kit/GlossButton.h"

namespace flonk {

class Badge;
class TimedEventManager;

// The home screen's button of one timed event: its picture and name, the time left or until it starts, and a count
// of what waits to be taken. EventButtons keeps it in step with the schedule; a press opens the event's screen.
class EventButton : public GlossButton {
public:
    // Shows the button as the event stands, the first time in a visit.
    virtual void Init();

    // Refreshes the badge, and then the timer.
    void UpdateAvailableCount();

    // Refreshes the time. The button hides once its event is neither running nor due.
    void UpdateTimer();

    // While the event's own screen is open, its schedule stands still.
    virtual bool IsScreenOpen() const = 0;

    TimedEventManager& Manager() const { return manager; }

    // "coming soon", or "coming in 3 hours": what a pending event's button and screen say.
    static std::string PendingTimerText(const TimedEventManager& manager);

protected:
    EventButton(TimedEventManager& manager, Color face, const std::string& englishTitle, Sprite icon);

    virtual void OpenScreen() = 0;

    // What the badge counts while the event is active; 0 hides it.
    virtual unsigned AvailableCount() const { return 0; }

    // Follows the time left while the event is active, such as " • click for prizes"; localised.
    virtual std::string ActiveTimerSuffix() const { return ""; }

    Ref<Label> timerText;
    Ref<Badge> availableValueText;

private:
    void Pressed();

    TimedEventManager& manager;
};

} // namespace flonk
