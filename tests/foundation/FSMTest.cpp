/*
 * Checks a state machine from both sides: timed transitions driven by running the engine's clock,
 * and misuse, which must leave the machine as it was and log one warning per mistake.
 */
#include "foundation/fsm/FSM.h"

#include "foundation/fsm/FSMTimedAction.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

struct Tracer : FSMAction {
    Tracer(FSMState& owner, std::string& trace) : FSMAction(owner), trace(trace) {}
    void OnEnter() override { trace += "+" + GetOwner().GetName(); }
    void OnExit() override { trace += "-" + GetOwner().GetName(); }

    std::string& trace;
};

using FSMTest = EngineTest;

TEST_F(FSMTest, TimedActionsFireTransitionsAndStartAfresh) {
    std::string trace;
    FSM machine("door");
    FSMState& wait = *machine.AddState("wait");
    FSMState& pass = *machine.AddState("pass");
    wait.AddTransition("go", pass);
    pass.AddTransition("back", wait);
    wait.MakeAction<FSMTimedAction>(1.0f, "go");
    wait.MakeAction<Tracer>(trace);
    pass.MakeAction<FSMTimedAction>(0.0f, "back");
    pass.MakeAction<Tracer>(trace);

    machine.Start("wait", Root().Add<FSMComponent>("fsm"));
    RunFor(0.9);
    EXPECT_EQ(std::exchange(trace, ""), "+wait");
    RunFor(1);
    // The timed action of "pass" leaves it before its tracer is entered.
    EXPECT_EQ(std::exchange(trace, ""), "-wait-pass+wait");
    // The clock now stands at 2.2. "wait" was entered again at about 1.0 and its timer counts from
    // zero each time, so it fires again at about 2.0; at 1.9 it had not yet.
    RunFor(0.3);
    EXPECT_EQ(trace, "-wait-pass+wait");
}

TEST_F(FSMTest, MistakesAreWarnedOfAndChangeNothing) {
    FSM machine("door");
    machine.AddState("shut");
    EXPECT_FALSE(machine.AddState("shut"));
    machine.Start("ajar", nullptr);
    machine.InvokeTransition("open");
    EXPECT_FALSE(machine.GetCurrentState());
    // The failed Start left no current state, so the machine can still be started; the next call
    // then fails for want of a transition, not of a start.
    machine.Start("shut", nullptr);
    machine.InvokeTransition("open");

    for (const char* warning :
         {"already contains: shut", "invalid state ajar", "before Start", "no transition for open"})
        EXPECT_EQ(log.Count(warning), 1) << warning;
}

} // namespace
} // namespace flonk
