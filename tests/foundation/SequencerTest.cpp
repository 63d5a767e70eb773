/*
 * Checks sequencers, which hand a value or an error to the handlers chained on them. Handlers run
 * inside the call that settles the sequencer, or at once if it is settled already, so most tests
 * drive everything by hand and read the notes straight after. Copies share one state, which is why
 * one returned from a lambda can be resolved later from outside.
 */
#include "foundation/sequencer/SequencerTimer.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using enum SequencerState;

std::exception_ptr Error(const char* text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// An exception_ptr gives up its object only by being rethrown. It must hold a std::exception;
// others pass through to the caller.
std::string TextOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

class SequencerTest : public EngineTest {
protected:
    auto NoteError() {
        return [this](std::exception_ptr error) { notes.push_back(TextOf(error)); };
    }
    auto NoteProgress() {
        return [this](float value) { progress.push_back(value); };
    }

    std::vector<std::string> notes;
    std::vector<float> progress;
};

TEST_F(SequencerTest, ValuesNamesAndProgressFlowDownAChain) {
    SequencerCore::enableSequencerTracking = true;
    const Sequencer<int> first, inner;
    const auto last = first.WithName("load")
                          .Then([&](int) { return inner; })
                          .Progress(NoteProgress())
                          .Then([](int value) { return std::to_string(value); })
                          .Finally([&] { notes.push_back("finally"); })
                          .Then([&](const std::string& text) { notes.push_back(text); });
    first.Resolve(1);
    inner.ReportProgress(0.5f);
    EXPECT_FALSE(SequencerCore::GetPendingSequencers().empty());
    // The first Then handed back inner, so the rest of the chain has been waiting for inner and
    // not for first. 42 becomes text, passes Finally, which is given no value, and reaches the
    // last handler.
    inner.Resolve(42);
    last.Then([&] { notes.push_back("at once"); });

    EXPECT_THAT(notes, ElementsAre("finally", "42", "at once"));
    EXPECT_THAT(progress, ElementsAre(0.5f));
    EXPECT_EQ(last.Name(), "load");
    EXPECT_TRUE(SequencerCore::GetPendingSequencers().empty());
    EXPECT_THAT([&] { first.Reject(Error("late")); },
                testing::ThrowsMessage<SequencerStateException>(
                    "Attempt to reject a sequencer that is already in state: Resolved, "
                    "a sequencer can only be rejected when it is still in state: Pending"));
}

TEST_F(SequencerTest, ErrorsFlowUntilSomethingMendsThem) {
    const auto failed = Sequencer<>::From([](auto, auto) { throw std::runtime_error("boom"); });
    const auto nothing = [] {};
    const auto resolved = [] { return Sequencer<>::Resolved(); };
    // Takes any arguments, so that it can be the success handler, called with none, and also the
    // error handler, called with the exception.
    const auto five = [](auto...) { return Sequencer<int>::Resolved(5); };
    EXPECT_EQ(failed.Then(nothing).Finally(nothing).CurrState(), Rejected);
    EXPECT_EQ(failed.Then(nothing, NoteError()).CurrState(), Resolved);
    // NoteError returns nothing while the success handler returns a sequencer, so hearing of the
    // error does not mend it. On the line above, where neither returns anything, it does.
    EXPECT_EQ(failed.Then(resolved, NoteError()).CurrState(), Rejected);
    EXPECT_EQ(failed.Then(five, five).CurrState(), Resolved);
    EXPECT_EQ(failed.ContinueWith(resolved).CurrState(), Resolved);
    failed.Then(five).Catch([](std::exception_ptr) { return 7; }).Done([&](int value) {
        notes.push_back(std::to_string(value));
    });

    SequencerCore::unhandledException.Add({this, [&](const SequencerInfo& sender, std::exception_ptr error) {
                                               notes.push_back(sender.name + TextOf(error));
                                           }});
    const Sequencer<> pending;
    // An error thrown in Done has no later handler to go to and reaches unhandledException with
    // the name of its sender. The failed.Done() below reports boom the same way, under an empty
    // name.
    pending.WithName("end: ").Done([] { throw std::runtime_error("thrown"); });
    pending.Resolve();
    failed.Done();
    EXPECT_THAT(notes, ElementsAre("boom", "boom", "7", "end: thrown", "boom"));
}

TEST_F(SequencerTest, AllWaitsForEveryInputAndAnyForTheFirst) {
    const Sequencer<int> a, b;
    std::vector<int> values;
    const auto both = [&] { return std::vector{a, b}; };
    Sequencer<>::Resolved().ThenAll(both).Progress(NoteProgress()).Then([&](const std::vector<int>& all) {
        values = all;
    });
    const auto any = Sequencer<>::Resolved().ThenAny(both).Progress(NoteProgress());
    SequencerHelper::All(a, Sequencer<std::string>::Resolved("x")).Then([&](const std::tuple<int, std::string>& pair) {
        notes.push_back(get<1>(pair) + std::to_string(get<0>(pair)));
    });

    // All averages its inputs, (0.5 + 0) / 2 = 0.25, while Any passes on the 0.5.
    a.ReportProgress(0.5f);
    b.Resolve(2);
    EXPECT_EQ(any.CurrState(), Resolved);
    EXPECT_TRUE(values.empty());
    a.Resolve(1);
    // The values keep the order of the inputs although b was resolved first.
    EXPECT_THAT(values, ElementsAre(1, 2));
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f));
    EXPECT_THAT(notes, ElementsAre("x1"));

    EXPECT_EQ(Sequencer<>::All({}).CurrState(), Resolved);
    // One rejection settles it, though the first input never finishes.
    EXPECT_EQ(Sequencer<>::All({Sequencer<>(), Sequencer<>::Rejected(Error("1")), Sequencer<>::Rejected(Error("2"))})
                  .CurrState(),
              Rejected);
    EXPECT_THROW(Sequencer<>::Any({}), std::logic_error);
}

TEST_F(SequencerTest, SeriesGoesOnAfterSuccessAndFirstAfterFailure) {
    const Sequencer<> a, b;
    const auto steps = [&] { return std::vector<Sequencer<>::Step>{[&] { return a; }, [&] { return b; }}; };
    const auto series = Sequencer<>::Resolved().ThenSeries(steps).Progress(NoteProgress());
    // b has no part in the series yet, so this goes unheard. Once a is done the series stands at 1
    // / 2 = 0.5, and half of b makes (1 + 0.5) / 2 = 0.75.
    b.ReportProgress(1);
    a.Resolve();
    b.ReportProgress(0.5f);
    b.Resolve();
    EXPECT_EQ(series.CurrState(), Resolved);
    EXPECT_THAT(progress, ElementsAre(0.5f, 0.75f));

    const auto fail = [](const char* text) { return [text] { return Sequencer<int>::Rejected(Error(text)); }; };
    Sequencer<int>::First({fail("1"), fail("2")}).Catch(NoteError());
    // When all steps fail, the last error is the one handed on.
    EXPECT_THAT(notes, ElementsAre("2"));
    EXPECT_EQ(Sequencer<int>::First({fail("1"), [] { return Sequencer<int>::Resolved(3); }, fail("2")}).CurrState(),
              Resolved);
}

TEST_F(SequencerTest, EachGoesThroughInOrderWithOrWithoutTheIndex) {
    const std::vector<std::string> names{"a", "b", "c"};
    SequencerEnumerableExtensions::Each(names, [&](const std::string& name) { notes.push_back(name); });
    SequencerEnumerableExtensions::Each(
        names, [&](const std::string& name, int index) { notes.push_back(name + std::to_string(index)); });
    EXPECT_THAT(notes, ElementsAre("a", "b", "c", "a0", "b1", "c2"));
}

TEST_F(SequencerTest, TheTimerResolvesRejectsAndCancels) {
    SequencerTimer timer(Root().Add<SequencerTimerComponent>("timers"));
    const auto doomed = timer.WaitFor(5);
    doomed.Catch(NoteError());
    const auto second = timer.WaitFor(1).Then([&] { EXPECT_TRUE(timer.Cancel(doomed)); });
    // The condition is asked again on each update; what it throws on the third becomes the
    // rejection, well before the one second is up.
    timer
        .WaitWhile([](const TimeData& time) {
            return time.elapsedUpdates < 3 ? true : throw std::runtime_error("third update");
        })
        .Catch(NoteError());

    RunFor(0.9);
    EXPECT_EQ(second.CurrState(), Pending);
    RunFor(0.2);
    EXPECT_THAT(notes, ElementsAre("third update", "Sequencer was canceled by user."));
    EXPECT_FALSE(timer.Cancel(doomed));
}

} // namespace
} // namespace flonk
