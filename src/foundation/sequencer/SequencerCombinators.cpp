// The ways of making one sequencer out of several. The first outcome counts; what the inputs do later is ignored.

#include <algorithm>
#include <numeric>

#include "foundation/sequencer/SequencerCore.h"

namespace flonk {
namespace {

using Ptr = SequencerCore::Ptr;

// ReportProgress throws once a sequencer is settled, and inputs can go on reporting after the
// result has its outcome, so late progress is dropped here.
void ReportIfPending(SequencerCore& result, float progress) {
    if (result.IsPending())
        result.ReportProgress(progress);
}

// The handler owns a handle to the result, which keeps the result alive for as long as the input
// holds the handler.
SequencerCore::OnResolved ResolverOf(const Ptr& result) {
    return [result](const std::any& value) {
        if (result->IsPending())
            result->Resolve(value);
    };
}

SequencerCore::OnRejected RejecterOf(const Ptr& result) {
    return [result](std::exception_ptr error) {
        if (result->IsPending())
            result->Reject(error);
    };
}

// Steps that run one after another, each with an equal share of the progress.
class StepRun : public std::enable_shared_from_this<StepRun> {
public:
    explicit StepRun(std::vector<SequencerCore::Step> steps) : steps(std::move(steps)) {}

    // Each step is started by the resolve handler of the one before, and a rejection goes straight
    // to the result, so no later step starts. The handler holds the run, which keeps it alive
    // between steps. A step that is settled already makes Attach call the handler at once, so such
    // steps nest on the stack.
    void WhileResolving(std::size_t index) {
        if (index == steps.size()) {
            result->Resolve({});
            return;
        }
        const auto next = [self = shared_from_this(), index](const std::any&) { self->WhileResolving(index + 1); };
        Start(index)->Attach(result, next, RejecterOf(result));
    }

    void WhileRejecting(std::size_t index, std::exception_ptr lastError) {
        if (index == steps.size()) {
            // The last step may have failed without reporting 1. This has to come before Reject,
            // after which ReportProgress would throw.
            result->ReportProgress(1);
            result->Reject(lastError);
            return;
        }
        const auto next = [self = shared_from_this(), index](std::exception_ptr error) {
            self->WhileRejecting(index + 1, error);
        };
        Start(index)->Attach(result, ResolverOf(result), next);
    }

    const Ptr result = std::make_shared<SequencerCore>();

private:
    Ptr Start(std::size_t index) {
        const auto report = [result = result, index, count = steps.size()](float progress) {
            // Step 1 of 4 at half way gives (1 + 0.5) / 4 = 0.375.
            ReportIfPending(*result, (index + progress) / count);
        };
        report(0);
        try {
            const Ptr step = steps[index]();
            step->AttachProgress(report, result);
            return step;
        } catch (...) {
            // A step that throws looks like one that rejected, so both runs handle it through
            // Attach: WhileResolving stops, WhileRejecting tries the next.
            return SequencerCore::Rejected(std::current_exception());
        }
    }

    std::vector<SequencerCore::Step> steps;
};

} // namespace

Ptr SequencerCore::All(const std::vector<Ptr>& inputs, Pack pack) {
    // No handler would ever count down to zero here. What pack throws on this path reaches the
    // caller; in onResolved it rejects the result.
    if (inputs.empty())
        return Resolved(pack({}));

    struct Tally {
        // Must stay the first member, because the initialisers below size both vectors from it.
        std::size_t open;
        std::vector<float> progress = std::vector<float>(open);
        std::vector<std::any> values = std::vector<std::any>(open);
    };
    const auto result = std::make_shared<SequencerCore>("All");
    const auto tally = std::make_shared<Tally>(Tally{inputs.size()});
    for (std::size_t slot = 0; slot < inputs.size(); ++slot) {
        const auto onProgress = [=](float progress) {
            tally->progress[slot] = progress;
            ReportIfPending(*result,
                            std::reduce(tally->progress.begin(), tally->progress.end()) / tally->progress.size());
        };
        const auto onResolved = [=](const std::any& value) {
            // Resolving sends no report of its own, but the next one counts this slot as full:
            // with a second input at 0.5 the average is 0.75.
            tally->progress[slot] = 1;
            // Values are kept by slot, so pack gets them in input order, whatever order they
            // arrived in.
            tally->values[slot] = value;
            if (--tally->open == 0 && result->IsPending())
                result->Resolve(pack(tally->values));
        };
        inputs[slot]->AttachProgress(onProgress, result);
        inputs[slot]->Attach(result, onResolved, RejecterOf(result));
    }
    return result;
}

Ptr SequencerCore::Any(const std::vector<Ptr>& inputs) {
    if (inputs.empty())
        throw std::logic_error("At least 1 input sequencer must be provided for Any");

    const auto result = std::make_shared<SequencerCore>("Any");
    const auto progresses = std::make_shared<std::vector<float>>(inputs.size());
    for (std::size_t slot = 0; slot < inputs.size(); ++slot) {
        const auto onProgress = [=](float progress) {
            (*progresses)[slot] = progress;
            ReportIfPending(*result, std::ranges::max(*progresses));
        };
        inputs[slot]->AttachProgress(onProgress, result);
        // The first input to settle decides, even by rejecting, whereas First goes on after a
        // rejection. Among inputs settled beforehand the lowest slot wins, as Attach runs handlers
        // at once.
        inputs[slot]->Attach(result, ResolverOf(result), RejecterOf(result));
    }
    return result;
}

Ptr SequencerCore::Series(std::vector<Step> steps) {
    const auto run = std::make_shared<StepRun>(std::move(steps));
    run->WhileResolving(0);
    return run->result;
}

Ptr SequencerCore::First(std::vector<Step> steps) {
    const auto run = std::make_shared<StepRun>(std::move(steps));
    // This error is seen only when the list is empty; otherwise each failure replaces it and the
    // last one is reported.
    run->WhileRejecting(0, std::make_exception_ptr(SequencerException("First was given no step to try")));
    return run->result;
}

} // namespace flonk
