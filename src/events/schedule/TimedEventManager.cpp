/*
 * Tracks which occurrence of one kind of event is running or about to start.
 * UpdateOfficialTimestamp searches the whole list for a given time, while UpdateActiveEvent only
 * moves the chosen occurrence along by the device's clock. The chosen specs are plain pointers
 * into specList, which owns them and never changes.
 */
#include "events/schedule/TimedEventManager.h"

#include "engine/base/Log.h"
#include "foundation/utils/Utils.h"

namespace flonk {
namespace {

constexpr double pendingDeltaDays = 1;

// An unreadable date never comes.
DateTime StartOf(const EventSpec& spec) {
    return Utils::TimestampStringToDateTime(spec.startTimestamp);
}

DateTime EndOf(const EventSpec& spec) {
    return Utils::TimestampStringToDateTime(spec.endTimestamp);
}

} // namespace

TimedEventManager::TimedEventManager(std::string logName, std::string logNoun, EventSpecList specList)
    : logName(std::move(logName)), logNoun(std::move(logNoun)), specList(std::move(specList)) {}

void TimedEventManager::UpdateOfficialTimestamp(DateTime time) {
    pendingSpec = activeSpec = nullptr;
    for (const auto& spec : specList) {
        const DateTime start = StartOf(*spec);
        // The first running occurrence in list order wins, and Activate drops any pending one
        // found before it.
        if (start < time && EndOf(*spec) > time)
            return Activate(spec.get());
        // The first match in the list is kept, even if a later entry starts sooner.
        if (!pendingSpec && start > time && (start - time).TotalDays() <= pendingDeltaDays)
            pendingSpec = spec.get();
    }
}

void TimedEventManager::UpdateActiveEvent() {
    const DateTime now = DateTime::UtcNow();
    if (pendingSpec && StartOf(*pendingSpec) <= now)
        Activate(pendingSpec);
    // Tested after the start, so a pending occurrence that is already over is started and ended in
    // one call.
    if (activeSpec && EndOf(*activeSpec) <= now)
        EndActiveEvent();
}

void TimedEventManager::Activate(const EventSpec* spec) {
    // Set before InitActiveEvent, since an override may call ActiveName, which dereferences it.
    activeSpec = spec;
    pendingSpec = nullptr;
    InitActiveEvent();
}

std::string TimedEventManager::GetActiveEventTimerString() const {
    return activeSpec ? Utils::GetWordyTimerString(EndOf(*activeSpec)) : "";
}

std::string TimedEventManager::GetPendingEventTimerString() const {
    return pendingSpec ? Utils::GetWordyTimerString(StartOf(*pendingSpec)) : "";
}

bool TimedEventManager::RequireActive(const char* operation) const {
    if (!activeSpec)
        Log("{}.{} called when no {} active", logName, operation, logNoun);
    return IsEventActive();
}

} // namespace flonk
