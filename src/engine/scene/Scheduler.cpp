/*
 * Keeps delayed calls in a map sorted by due time and then by id, and routines in a list in the
 * order they were started. Both take their ids from one rising counter, so a higher id was asked
 * for later. Each entry holds a handle to its owner, which is tested just before the work would
 * run.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Guarded.h"
#include "engine/scene/Time.h"

namespace flonk {

void Scheduler::Schedule(Node& owner, std::string_view name, double seconds, double interval, VoidDelegate call) {
    if (!owner.IsDestroyed())
        calls.emplace(Turn{Time::Now() + std::max(0.0, seconds), ++lastId},
                      Call{&owner, std::string(name), interval, std::move(call)});
}

void Scheduler::Cancel(const Node& owner, std::string_view name) {
    std::erase_if(calls, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.name == name; });
}

void Scheduler::CancelAll(const Node& owner) {
    std::erase_if(calls, [&](const auto& entry) { return entry.second.owner == &owner; });
}

bool Scheduler::IsPending(const Node& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.name == name; });
}

void Scheduler::RunDueCalls() {
    // What these calls ask for in turn waits for the next frame, even when it is due already.
    const std::uint64_t lastAsked = lastId;
    const auto askedBefore = [&](const auto& entry) { return entry.first.second <= lastAsked; };
    const auto isDue = [](const auto& entry) { return Time::IsReached(entry.first.first); };
    for (;;) {
        // Searches from the front each time, since the call just run may have added or cancelled
        // entries.
        auto next = calls.begin();
        while (next != calls.end() && isDue(*next) && !askedBefore(*next))
            ++next;
        if (next == calls.end() || !isDue(*next))
            return;
        const auto entry = calls.extract(next);
        const Call& due = entry.mapped();
        if (!due.owner)
            continue;
        // Put back before it runs, so that the call can cancel its own repetition. With an
        // interval of 0.5, a call due at 2.0 and run at 2.1 is next due at 2.5; run at 3.0, it is
        // next due at 3.0, without making up the missed turn.
        if (due.interval > 0)
            calls.emplace(Turn{std::max(entry.key().first + due.interval, Time::Now()), ++lastId}, due);
        Guarded(due.name, due.call);
    }
}

RoutineId Scheduler::Start(Node& owner, Routine routine) {
    if (owner.IsDestroyed())
        return 0;
    Running& running = routines.emplace_back(Running{&owner, ++lastId, std::move(routine)});
    // The list keeps this reference valid if the routine starts others, and the |= keeps a stop it
    // asked for itself.
    running.stopped |= running.routine.Advance();
    return running.id;
}

void Scheduler::Stop(RoutineId id) {
    for (Running& running : routines)
        running.stopped |= running.id == id;
}

void Scheduler::StopAll(const Node& owner) {
    for (Running& running : routines)
        running.stopped |= running.owner == &owner;
}

void Scheduler::ResumeRoutines() {
    for (Running& running : routines)
        if (!running.stopped && running.owner)
            Guarded("a routine", [&] { running.stopped |= running.routine.Advance(); });
    routines.remove_if([](const Running& running) { return running.stopped || !running.owner; });
}

} // namespace flonk
