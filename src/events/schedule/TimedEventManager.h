#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/platform/DateTime.h"
#include "events/schedule/EventSpec.h"

namespace flonk {

// The schedule of one kind of timed event. It is idle, or has an occurrence that is active, or one that is pending:
// due to start within a day. Only the home screen moves it on, so no event begins or ends during a level.
class TimedEventManager {
public:
    virtual ~TimedEventManager() = default;

    // Chooses the active or pending occurrence for that universal time.
    void UpdateOfficialTimestamp(DateTime time);

    // Starts and ends the chosen occurrence by the device's clock. It does not look for the next one.
    void UpdateActiveEvent();

    bool IsEventActive() const { return activeSpec != nullptr; }
    bool IsEventPending() const { return pendingSpec != nullptr; }
    bool IsEventActiveOrPending() const { return IsEventActive() || IsEventPending(); }

    // The localised time until the end and until the start; empty once that moment has passed.
    std::string GetActiveEventTimerString() const;
    std::string GetPendingEventTimerString() const;

    // The colours that the event lends to the game's name, if it does.
    virtual std::optional<Gradient> GetLogoGradient() const { return std::nullopt; }

protected:
    // The log knows the manager by `logName`, and its event by `logNoun`.
    TimedEventManager(std::string logName, std::string logNoun, EventSpecList specList);

    // Runs whenever an occurrence is found to be active, the first time and every later one.
    virtual void InitActiveEvent() = 0;

    // Logs the operation when there is no active occurrence.
    bool RequireActive(const char* operation) const;

    const std::string& ActiveName() const { return activeSpec->internalName; }
    const EventSpec* ActiveOrPendingSpec() const { return activeSpec ? activeSpec : pendingSpec; }
    void EndActiveEvent() { activeSpec = nullptr; }

    const std::string logName;

private:
    void Activate(const EventSpec* spec);

    const std::string logNoun;
    const EventSpecList specList;
    const EventSpec* pendingSpec = nullptr;
    const EventSpec* activeSpec = nullptr;
};

} // namespace flonk
