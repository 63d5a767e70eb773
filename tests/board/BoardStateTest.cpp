#include <gtest/gtest.h>

#include "board/BoardStateManager.h"

namespace flonk {
namespace {

// A state that reports done later runs until then, and one that reports done inside its own step is done when the
// step returns; either may be started again.
TEST(BoardStateTest, RunsFromExecuteUntilItReportsDone) {
    for (const bool doneAtOnce : {false, true}) {
        SCOPED_TRACE(doneAtOnce ? "done at once" : "done later");
        VoidDelegate done;
        int cleanups = 0;
        BoardState state(
            "cascade",
            [&](VoidDelegate onDone) {
                if (doneAtOnce)
                    onDone();
                else
                    done = std::move(onDone);
            },
            [&] { ++cleanups; });
        for (int run = 0; run < 2; ++run) {
            state.Execute();
            EXPECT_EQ(state.GetIsExecuting(), !doneAtOnce);
            EXPECT_EQ(state.GetIsDone(), doneAtOnce);
            if (done)
                std::exchange(done, {})();
            EXPECT_FALSE(state.GetIsExecuting());
            EXPECT_TRUE(state.GetIsDone());
        }
        EXPECT_EQ(cleanups, 0);
        state.Cleanup();
        EXPECT_EQ(cleanups, 1);
    }
}

TEST(BoardStateTest, AReadyMarkIsTakenOnce) {
    BoardState state("match", [](VoidDelegate done) { done(); });
    EXPECT_FALSE(state.GetAndClearIsReady());
    state.SetIsReady();
    state.SetIsReady();
    EXPECT_TRUE(state.GetIsReady());
    EXPECT_TRUE(state.GetAndClearIsReady());
    EXPECT_FALSE(state.GetAndClearIsReady());
    state.SetIsReady();
    state.ClearIsReady();
    EXPECT_FALSE(state.GetIsReady());
    state.Cleanup(); // a state without a cleanup of its own
}

} // namespace
} // namespace flonk
