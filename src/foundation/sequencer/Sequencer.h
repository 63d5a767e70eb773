#pragma once

#include <tuple>
#include <type_traits>

#include "foundation/sequencer/SequencerCore.h"

namespace flonk {

template <class T>
class Sequencer;

template <class>
inline constexpr bool isSequencer = false;
template <class T>
inline constexpr bool isSequencer<Sequencer<T>> = true;

// A handle to a step that ends later, in the style of a promise. It is settled once: resolved, with a value unless T
// is void, or rejected with an error. Callbacks run inside the call that settles it, or at once if that has been;
// what they throw rejects the sequencer that they lead to, and errors flow down a chain until something catches them.
template <class T = void>
class Sequencer {
    using Core = SequencerCore;

public:
    using ValueType = T;
    using Step = std::function<Sequencer()>;

    Sequencer() : core(std::make_shared<Core>()) {}
    explicit Sequencer(Core::Ptr core) : core(std::move(core)) {}

    // Calls resolver(resolve, reject) at once.
    template <class Resolver>
    static Sequencer From(Resolver resolver) {
        const Sequencer made;
        made.core->Guard([&] {
            resolver([made](auto... value) { made.Resolve(value...); },
                     [made](std::exception_ptr error) { made.Reject(error); });
        });
        return made;
    }

    template <class... Value>
    static Sequencer Resolved(Value... value) {
        if constexpr (std::is_void_v<T>)
            return Sequencer(Core::SharedResolved());
        else
            return Sequencer(Core::Resolved(Box(std::move(value)...)));
    }
    static Sequencer Rejected(std::exception_ptr error) { return Sequencer(Core::Rejected(error)); }

    // These three throw SequencerStateException once the sequencer is settled.
    template <class... Value>
    void Resolve(Value... value) const {
        core->Resolve(Box(std::move(value)...));
    }
    void Reject(std::exception_ptr error) const { core->Reject(error); }
    void ReportProgress(float progress) const { core->ReportProgress(progress); }

    int Id() const { return core->Id(); }
    const std::string& Name() const { return core->name; }
    SequencerState CurrState() const { return core->CurrState(); }
    const Core::Ptr& GetCore() const { return core; }

    // The sequencers chained on from here take the name too.
    Sequencer WithName(std::string name) const {
        core->name = std::move(name);
        return *this;
    }

    Sequencer Progress(Core::OnProgress onProgress) const {
        core->AttachProgress(std::move(onProgress));
        return *this;
    }

    // The result resolves with what `onResolved` returns, or follows it if that is a sequencer. `onRejected` mends an
    // error when it returns the same kind of thing; beside a plain sequencer or a value it is only told of it.
    template <class OnResolved, class OnRejected = std::nullptr_t>
    auto Then(OnResolved onResolved, OnRejected onRejected = nullptr, Core::OnProgress onProgress = {}) const {
        using Outcome = decltype(Call(onResolved, {}));
        using Result = std::conditional_t<isSequencer<Outcome>, Outcome, Sequencer<Outcome>>;
        if constexpr (std::is_void_v<Outcome> || isSequencer<Outcome>) {
            if (CurrState() == SequencerState::Resolved)
                return ThenAtOnce<Result>(onResolved);
        }
        const Result result(core->Chain(
            [onResolved](Core& next, const std::any& value) mutable {
                Settle(next, [&] { return Call(onResolved, value); });
            },
            [onRejected](Core& next, std::exception_ptr error) mutable {
                HandleError<Outcome>(next, onRejected, error);
            }));
        Progress(std::move(onProgress));
        return result;
    }

    // Mends an error. The result has a value only if `onRejected` returns one to stand in for the missing one.
    template <class OnRejected>
    auto Catch(OnRejected onRejected) const {
        using Result = std::conditional_t<std::is_void_v<std::invoke_result_t<OnRejected, std::exception_ptr>>,
                                          Sequencer<>, Sequencer>;
        if (CurrState() == SequencerState::Resolved)
            return SelfOrResolved<Result>();
        const Result result(core->Chain(&Core::Resolve, [onRejected](Core& next, std::exception_ptr error) mutable {
            Settle(next, [&]() -> typename Result::ValueType { return onRejected(error); });
        }));
        result.GetCore()->FollowProgress(*core);
        return result;
    }

    // Ends a chain, with the arguments of Then or with none. An error that is left goes to unhandledException.
    template <class... Callbacks>
    void Done(Callbacks... callbacks) const {
        const auto report = [sender = SequencerInfo{Id(), Name()}](std::exception_ptr error) {
            Core::unhandledException.Notify(sender, error);
        };
        if constexpr (sizeof...(callbacks) == 0)
            Catch(report);
        else
            Then(callbacks...).Catch(report);
    }

    // Runs `onComplete` either way, and passes the outcome on.
    Sequencer Finally(VoidDelegate onComplete) const {
        if (CurrState() == SequencerState::Resolved)
            return ThenAtOnce<Sequencer>([&](const auto&...) { onComplete(); });
        return Sequencer(core->Chain(
            [onComplete](Core& next, const std::any& value) {
                onComplete();
                next.Resolve(value);
            },
            [onComplete](Core& next, std::exception_ptr error) {
                onComplete();
                next.Reject(error);
            }));
    }

    // Runs `onComplete` either way, and follows the sequencer that it returns.
    template <class OnComplete>
    auto ContinueWith(OnComplete onComplete) const {
        const auto proceed = [onComplete](Core& next, const auto&) { Settle(next, onComplete); };
        return std::invoke_result_t<OnComplete>(core->Chain(proceed, proceed));
    }

    // `chain` returns a list of sequencers or, for a series, of steps.
    template <class Chain>
    auto ThenAll(Chain chain) const {
        return Then(
            [chain](const auto&... value) { return decltype(chain(value...))::value_type::All(chain(value...)); });
    }
    template <class Chain>
    auto ThenAny(Chain chain) const {
        return Then(
            [chain](const auto&... value) { return decltype(chain(value...))::value_type::Any(chain(value...)); });
    }
    template <class Chain>
    auto ThenSeries(Chain chain) const {
        return Then([chain](const auto&... value) { return Series(chain(value...)); });
    }

    // Resolves when all have, with their values in order; rejects with the first error. Progress is the average.
    static auto All(const std::vector<Sequencer>& inputs) {
        if constexpr (std::is_void_v<T>) {
            return inputs.empty() ? Resolved()
                                  : Sequencer(Core::All(CoresOf(inputs), [](const auto&) { return std::any(); }));
        } else {
            return Sequencer<std::vector<T>>(Core::All(CoresOf(inputs), [](const std::vector<std::any>& boxes) {
                std::vector<T> values;
                for (const std::any& box : boxes)
                    values.push_back(std::any_cast<T>(box));
                return std::any(std::move(values));
            }));
        }
    }

    // Takes the first outcome, good or bad. Progress is the furthest. There must be an input.
    static Sequencer Any(const std::vector<Sequencer>& inputs) { return Sequencer(Core::Any(CoresOf(inputs))); }

    // Starts each step when the one before has resolved.
    static Sequencer<> Series(const std::vector<std::function<Sequencer<>()>>& steps) {
        return Sequencer<>(Core::Series(CoreSteps(steps)));
    }

    // Starts each step when the one before has been rejected, until one resolves.
    static Sequencer First(const std::vector<Step>& steps) { return Sequencer(Core::First(CoreSteps(steps))); }

private:
    template <class... Value>
    static std::any Box(Value... value) {
        static_assert(sizeof...(value) == !std::is_void_v<T>,
                      "a value is given if, and only if, the sequencer has one");
        return std::any(T(std::move(value))...);
    }

    template <class Function>
    static auto Call(Function& function, const std::any& value) {
        if constexpr (std::is_void_v<T>)
            return function();
        else
            return function(std::any_cast<const T&>(value));
    }

    // Settles `next` by what the work returns.
    template <class Work>
    static void Settle(Core& next, Work work) {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            next.Resolve({});
        } else if constexpr (isSequencer<decltype(work())>) {
            next.Follow(*work().GetCore());
        } else {
            next.Resolve(work());
        }
    }

    template <class Outcome, class OnRejected>
    static void HandleError(Core& next, OnRejected& onRejected, std::exception_ptr error) {
        if constexpr (std::is_null_pointer_v<OnRejected>) {
            next.Reject(error);
        } else if constexpr (std::is_same_v<decltype(onRejected(error)), Outcome>) {
            Settle(next, [&] { return onRejected(error); });
        } else {
            onRejected(error);
            next.Reject(error);
        }
    }

    // A step on a resolved sequencer needs no new one to wait in.
    template <class Result, class OnResolved>
    Result ThenAtOnce(OnResolved onResolved) const {
        try {
            if constexpr (isSequencer<decltype(Call(onResolved, {}))>) {
                return Call(onResolved, core->Value());
            } else {
                Call(onResolved, core->Value());
                return SelfOrResolved<Result>();
            }
        } catch (...) {
            return Result::Rejected(std::current_exception());
        }
    }

    template <class Result>
    Result SelfOrResolved() const {
        return Result(std::is_same_v<Result, Sequencer> ? core : Core::SharedResolved());
    }

    static std::vector<Core::Ptr> CoresOf(const std::vector<Sequencer>& sequencers) {
        std::vector<Core::Ptr> cores;
        for (const Sequencer& sequencer : sequencers)
            cores.push_back(sequencer.core);
        return cores;
    }

    template <class Steps>
    static std::vector<Core::Step> CoreSteps(const Steps& steps) {
        std::vector<Core::Step> coreSteps;
        for (const auto& step : steps)
            coreSteps.push_back([step] { return step().GetCore(); });
        return coreSteps;
    }

    Core::Ptr core;
};

namespace SequencerHelper {

// Resolves with the values of sequencers of different types, once all have resolved.
template <class... T>
Sequencer<std::tuple<T...>> All(const Sequencer<T>&... inputs) {
    return Sequencer<std::tuple<T...>>(
        SequencerCore::All({inputs.GetCore()...}, [](const std::vector<std::any>& boxes) {
            auto box = boxes.begin();
            return std::any(std::tuple<T...>{std::any_cast<T>(*box++)...});
        }));
}

} // namespace SequencerHelper

namespace SequencerEnumerableExtensions {

// Calls the function for every element in order, with its index from 0 when it takes one.
template <class Range, class Function>
void Each(Range&& source, Function function) {
    int index = 0;
    for (auto&& element : source) {
        if constexpr (std::is_invocable_v<Function&, decltype(element), int>)
            function(element, index++);
        else
            function(element);
    }
}

} // namespace SequencerEnumerableExtensions
} // namespace flonk
