/*
 * Holds one outcome that can be set once, and passes it to the handlers attached before or after.
 * Resolve and Reject store the outcome, then Settle changes the state and runs the waiting
 * handlers. Each handler runs under the Guard of the sequencer it feeds, so an exception moves
 * down the chain instead of reaching whoever settled this one. Instances must be owned by a
 * shared_ptr, since settling and reporting call shared_from_this. The id counter and the tracking
 * set are plain globals without a lock.
 */
#include "foundation/sequencer/SequencerCore.h"

#include <fmt/core.h>

#include "engine/base/Reset.h"

namespace flonk {
namespace {

int nextSequencerId = 0;
// These pointers own nothing, so Settle and the destructor must both take a sequencer out.
std::set<const SequencerCore*> pendingSequencers;

const OnReset forgetTracking([] {
    SequencerCore::enableSequencerTracking = false;
    SequencerCore::unhandledException.Clear();
    pendingSequencers.clear();
});

} // namespace

SequencerCore::SequencerCore(std::string name) : name(std::move(name)), id(++nextSequencerId) {
    // Tracking is decided here: a sequencer made while it is off is not listed later.
    if (enableSequencerTracking)
        pendingSequencers.insert(this);
}

SequencerCore::~SequencerCore() {
    if (IsPending())
        pendingSequencers.erase(this);
}

const std::set<const SequencerCore*>& SequencerCore::GetPendingSequencers() {
    return pendingSequencers;
}

SequencerCore::Ptr SequencerCore::Resolved(std::any value) {
    const auto core = std::make_shared<SequencerCore>();
    core->Resolve(std::move(value));
    return core;
}

SequencerCore::Ptr SequencerCore::Rejected(std::exception_ptr error) {
    const auto core = std::make_shared<SequencerCore>();
    core->Reject(error);
    return core;
}

SequencerCore::Ptr SequencerCore::SharedResolved() {
    static const Ptr resolvedSequencer = Resolved({});
    // One instance can serve every caller, because a settled sequencer stores no handlers.
    return resolvedSequencer;
}

void SequencerCore::RequirePending(std::string_view attempt, std::string_view allowed) const {
    if (IsPending())
        return;
    throw SequencerStateException(fmt::format("Attempt to {} a sequencer that is already in state: {}, a sequencer can "
                                              "only {} when it is still in state: Pending",
                                              attempt, currState == SequencerState::Resolved ? "Resolved" : "Rejected",
                                              allowed));
}

void SequencerCore::Resolve(std::any value) {
    RequirePending("resolve", "be resolved");
    // Stored before Settle, whose handlers read it.
    resolveValue = std::move(value);
    Settle(SequencerState::Resolved);
}

void SequencerCore::Reject(std::exception_ptr error) {
    RequirePending("reject", "be rejected");
    rejectionException = error;
    Settle(SequencerState::Rejected);
}

void SequencerCore::ReportProgress(float progress) {
    RequirePending("report progress on", "report progress");
    const Ptr self = shared_from_this();
    // Works on a copy, because a handler may attach another or settle this sequencer, which clears
    // the list. The handlers left in the copy are still called then. One without a rejectable
    // rejects this sequencer when it throws.
    for (const ProgressHandler& handler : std::vector(progressHandlers))
        (handler.rejectable ? handler.rejectable : self)->Guard([&] { handler.callback(progress); });
}

void SequencerCore::Settle(SequencerState state) {
    // A handler may drop the last handle.
    const Ptr self = shared_from_this();
    // Changed before the handlers run, so that one attached by a handler runs at once and isn't
    // queued in a list nobody will read again.
    currState = state;
    pendingSequencers.erase(this);
    progressHandlers.clear();
    for (const SettleHandler& handler : std::exchange(settleHandlers, {}))
        Run(handler);
}

void SequencerCore::Run(const SettleHandler& handler) const {
    // Attach needs a rejectable that isn't null, as it is used here unchecked; AttachProgress
    // accepts none.
    handler.rejectable->Guard([&] {
        if (currState == SequencerState::Resolved)
            handler.onResolved(resolveValue);
        else
            handler.onRejected(rejectionException);
    });
}

void SequencerCore::Guard(const VoidDelegate& work) {
    try {
        work();
    } catch (...) {
        // An exception thrown after settling is dropped, since the outcome can't change any more.
        if (IsPending())
            Reject(std::current_exception());
    }
}

void SequencerCore::Attach(Ptr rejectable, OnResolved onResolved, OnRejected onRejected) {
    SettleHandler handler{std::move(rejectable), std::move(onResolved), std::move(onRejected)};
    if (IsPending())
        settleHandlers.push_back(std::move(handler));
    else
        Run(handler);
}

void SequencerCore::AttachProgress(OnProgress onProgress, Ptr rejectable) {
    if (IsPending() && onProgress)
        progressHandlers.push_back({std::move(rejectable), std::move(onProgress)});
}

SequencerCore::Ptr SequencerCore::Chain(Callback<SequencerCore&, const std::any&> onResolved,
                                        Callback<SequencerCore&, std::exception_ptr> onRejected) {
    // The handlers must settle the result themselves; if they return without doing so it stays
    // pending. Progress isn't passed on.
    const auto result = std::make_shared<SequencerCore>(name);
    Attach(
        result, [result, onResolved](const std::any& value) { onResolved(*result, value); },
        [result, onRejected](std::exception_ptr error) { onRejected(*result, error); });
    return result;
}

void SequencerCore::FollowProgress(SequencerCore& leader) {
    // The raw this stays valid because the handler's rejectable holds a handle to the follower.
    leader.AttachProgress([this](float progress) { ReportProgress(progress); }, shared_from_this());
}

void SequencerCore::Follow(SequencerCore& leader) {
    FollowProgress(leader);
    leader.Attach(
        shared_from_this(), [this](const std::any& value) { Resolve(value); },
        [this](std::exception_ptr error) { Reject(error); });
}

} // namespace flonk
