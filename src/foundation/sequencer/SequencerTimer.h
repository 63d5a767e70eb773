#pragma once

#include "engine/scene/Node.h"
#include "foundation/sequencer/Sequencer.h"

namespace flonk {

class SequencerTimer;

// How long a wait has lasted.
struct TimeData {
    float elapsedTime = 0;
    float deltaTime = 0;
    int elapsedUpdates = 0;
};

// Updates its timers at every fixed step, in the order in which they joined.
class SequencerTimerComponent : public Node {
public:
    void OnFixedStep() override;

private:
    friend class SequencerTimer;
    std::vector<SequencerTimer*> sequencerTimers;
};

// Turns waiting for a time or a condition into sequencers. Its time moves only in Update.
class SequencerTimer {
public:
    using Predicate = std::function<bool(const TimeData&)>;

    explicit SequencerTimer(Ref<SequencerTimerComponent> component = nullptr);
    ~SequencerTimer();
    SequencerTimer(const SequencerTimer&) = delete;
    SequencerTimer& operator=(const SequencerTimer&) = delete;

    // A predicate is first asked in the next update; one that throws rejects its wait.
    Sequencer<> WaitUntil(Predicate predicate);
    Sequencer<> WaitWhile(Predicate predicate);
    Sequencer<> WaitFor(float seconds);

    void Update(float deltaTime);

    // Rejects the wait with SequencerCanceledException. False if it is not one of this timer's.
    bool Cancel(const Sequencer<>& sequencer);

private:
    struct PredicateWait {
        Predicate predicate;
        float timeStarted;
        int frameStarted;
        Sequencer<> pendingSequencer;
        TimeData timeData;
    };

    Ref<SequencerTimerComponent> sequencerTimerComponent;
    float currTime = 0;
    int currFrame = 0;
    std::vector<std::shared_ptr<PredicateWait>> waiting;
};

} // namespace flonk
