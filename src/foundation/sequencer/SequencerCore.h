#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Listeners.h"

namespace flonk {

enum class SequencerState { Pending, Rejected, Resolved };

struct SequencerInfo {
    int id;
    std::string name;
};

class SequencerException : public std::runtime_error {
    using runtime_error::runtime_error;
};

// A sequencer was settled twice, or told of progress after it was settled.
class SequencerStateException : public SequencerException {
    using SequencerException::SequencerException;
};

class SequencerCanceledException : public std::runtime_error {
    using runtime_error::runtime_error;
};

// What the handles to one sequencer share, and all of its working that does not depend on the type of its value.
// Use it through Sequencer.
class SequencerCore : public std::enable_shared_from_this<SequencerCore> {
public:
    using Ptr = std::shared_ptr<SequencerCore>;
    using OnResolved = Callback<const std::any&>;
    using OnRejected = Callback<std::exception_ptr>;
    using OnProgress = Callback<float>;
    using Step = std::function<Ptr()>;
    using Pack = std::function<std::any(const std::vector<std::any>&)>;

    explicit SequencerCore(std::string name = {});
    ~SequencerCore();

    static Ptr Resolved(std::any value);
    static Ptr Rejected(std::exception_ptr error);
    static Ptr SharedResolved();

    void Resolve(std::any value);
    void Reject(std::exception_ptr error);
    void ReportProgress(float progress);

    // Runs the work; what it throws rejects this sequencer, unless that is settled already.
    void Guard(const VoidDelegate& work);

    // Handlers run at once when this is settled already. What they throw rejects `rejectable`.
    void Attach(Ptr rejectable, OnResolved onResolved, OnRejected onRejected);
    void AttachProgress(OnProgress onProgress, Ptr rejectable = nullptr);

    // A new sequencer of the same name, for the handlers to settle when this one is settled.
    Ptr Chain(Callback<SequencerCore&, const std::any&> onResolved,
              Callback<SequencerCore&, std::exception_ptr> onRejected);

    // Makes this sequencer take its progress, or its progress and its outcome, from another.
    void FollowProgress(SequencerCore& leader);
    void Follow(SequencerCore& leader);

    static Ptr All(const std::vector<Ptr>& inputs, Pack pack);
    static Ptr Any(const std::vector<Ptr>& inputs);
    static Ptr Series(std::vector<Step> steps);
    static Ptr First(std::vector<Step> steps);

    int Id() const { return id; }
    SequencerState CurrState() const { return currState; }
    bool IsPending() const { return currState == SequencerState::Pending; }
    const std::any& Value() const { return resolveValue; }

    // For finding chains that never end: while tracking is on, new sequencers are listed until they are settled.
    static inline bool enableSequencerTracking = false;
    static const std::set<const SequencerCore*>& GetPendingSequencers();

    // Told of an error that reaches the end of a chain closed with Done.
    static inline ListenerList<const SequencerInfo&, std::exception_ptr> unhandledException;

    std::string name;

private:
    struct SettleHandler {
        Ptr rejectable;
        OnResolved onResolved;
        OnRejected onRejected;
    };

    struct ProgressHandler {
        Ptr rejectable; // none for this sequencer itself, which must not keep itself alive
        OnProgress callback;
    };

    void RequirePending(std::string_view attempt, std::string_view allowed) const;
    void Settle(SequencerState state);
    void Run(const SettleHandler& handler) const;

    const int id;
    SequencerState currState = SequencerState::Pending;
    std::any resolveValue;
    std::exception_ptr rejectionException;
    std::vector<SettleHandler> settleHandlers;
    std::vector<ProgressHandler> progressHandlers;
};

} // namespace flonk
