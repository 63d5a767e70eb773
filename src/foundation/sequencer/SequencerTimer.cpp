/*
 * Polls conditions and resolves a sequencer when its condition holds. The component calls Update
 * on its registered timers at each fixed step; a timer without one moves only when its owner calls
 * Update. Waits stay listed until they are settled or canceled.
 */
#include "foundation/sequencer/SequencerTimer.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace flonk {

// One timer's callbacks may end another timer.
void SequencerTimerComponent::OnFixedStep() {
    for (SequencerTimer* timer : std::vector(sequencerTimers))
        if (std::ranges::count(sequencerTimers, timer) > 0)
            timer->Update(Time::fixedStep);
}

SequencerTimer::SequencerTimer(Ref<SequencerTimerComponent> component) : sequencerTimerComponent(component) {
    if (component)
        component->sequencerTimers.push_back(this);
}

SequencerTimer::~SequencerTimer() {
    if (sequencerTimerComponent)
        std::erase(sequencerTimerComponent->sequencerTimers, this);
}

Sequencer<> SequencerTimer::WaitUntil(Predicate predicate) {
    waiting.push_back(
        std::make_shared<PredicateWait>(PredicateWait{std::move(predicate), currTime, currFrame, {}, {}}));
    return waiting.back()->pendingSequencer;
}

Sequencer<> SequencerTimer::WaitWhile(Predicate predicate) {
    return WaitUntil([predicate](const TimeData& time) { return !predicate(time); });
}

Sequencer<> SequencerTimer::WaitFor(float seconds) {
    // Checked only in updates: 0.6 seconds with steps of 0.25 ends at the third, at 0.75.
    return WaitUntil([seconds](const TimeData& time) { return time.elapsedTime >= seconds; });
}

void SequencerTimer::Update(float deltaTime) {
    currTime += deltaTime;
    ++currFrame;

    // The callbacks of one wait may add or cancel others.
    for (const auto& wait : std::vector(waiting)) {
        SequencerCore& sequencer = *wait->pendingSequencer.GetCore();
        const float elapsed = currTime - wait->timeStarted;
        // The old elapsedTime is read before the assignment replaces it: 0.5 and then 0.75 gives a
        // deltaTime of 0.25.
        wait->timeData = {elapsed, elapsed - wait->timeData.elapsedTime, currFrame - wait->frameStarted};
        sequencer.Guard([&] {
            if (sequencer.IsPending() && wait->predicate(wait->timeData))
                sequencer.Resolve({});
        });
    }
    std::erase_if(waiting, [](const auto& wait) { return !wait->pendingSequencer.GetCore()->IsPending(); });
}

bool SequencerTimer::Cancel(const Sequencer<>& sequencer) {
    const auto isIt = [&](const auto& wait) { return wait->pendingSequencer.Id() == sequencer.Id(); };
    // A wait settled during the current Update can still be listed, hence the state check. Removal
    // comes before Reject, whose handlers run at once.
    if (std::erase_if(waiting, isIt) == 0 || sequencer.CurrState() != SequencerState::Pending)
        return false;
    sequencer.Reject(std::make_exception_ptr(SequencerCanceledException("Sequencer was canceled by user.")));
    return true;
}

} // namespace flonk
