/*
 * Checks the clocks of the engine and the work that hangs on them: fixed steps, delayed calls,
 * routines and animations. Walker nodes move with the fixed steps and write a story, while RunFor
 * and RunFrame pass frames of a sixtieth of a second. Scale zero separates what follows game time
 * from what follows real time. The random ranges at the end need no clock.
 */
#include "engine/scene/Time.h"

#include <map>
#include <set>

#include "engine/base/Random.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

class Walker : public Node {
public:
    void OnStart() override { story += "start "; }
    void OnFixedStep() override {
        // One unit a step makes the position count the steps: 50 after one second at scale 1.
        SetPosition(Position() + Vec2{1, 0});
        if (jumps)
            SkipInterpolation();
    }

    // The story reads "ab" before the first wait, since Inner runs at once inside it, and "abcd"
    // when Inner has ended half a real second later.
    Routine Outer() {
        story += "a";
        co_await Inner("b");
        story += "d";
        // Stops the routine that calls it too. It still runs on to its next wait, but does not
        // come back from there.
        StopAllRoutines();
        co_await NextFrame();
        story += "never";
    }

    // The letter is taken by value, so the coroutine's frame owns it through the wait.
    Routine Inner(std::string letter) {
        story += letter;
        co_await WaitRealSeconds(0.5f);
        story += "c";
    }

    std::string story;
    bool jumps = false;
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FixedStepsFollowGameTimeAndStopAtScaleZero) {
    Time::SetScale(0);
    const auto walker = Root().Add<Walker>("walker");
    walker->CallAfter("Call", 0.1f, [&] { walker->story += "call"; });
    RunFor(1);
    EXPECT_EQ(walker->story, "start ");
    EXPECT_EQ(walker->Position().x, 0);
    EXPECT_GT(Time::Now(), 0);

    // The 0.1 s of the call did not run down at scale 0, so it comes due only now.
    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(walker->story, "start call");
    EXPECT_EQ(walker->Position().x, 50);
}

TEST_F(TimeTest, MotionIsDrawnEvenlyBetweenStepsButNotAcrossAJump) {
    const auto walker = Root().Add<Walker>("walker");
    RunFor(0.1);
    // Twelve frames cover ten steps of a fiftieth. The position itself moves by a whole unit or
    // not at all in a frame; the drawn one must move by 50/60, about 0.83, each time.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = walker->DrawnToParent().origin.x;
        RunFrame();
        EXPECT_NEAR(walker->DrawnToParent().origin.x - before, 50.0f / 60, 1e-3f);
    }
    walker->jumps = true;
    RunFor(0.05);
    EXPECT_EQ(walker->DrawnToParent().origin, walker->Position());
}

TEST_F(TimeTest, DelayedCallsStackRunInOrderAndCancelByName) {
    const auto node = Root().Add("node");
    std::string story;
    node->CallAfter("Late", 0.2f, [&] { story += "c"; });
    node->CallAfter("Soon", 0, [&] {
        story += "a";
        // Asked for from inside a call of the same name with no delay, it still waits for a later
        // frame, and does not replace its namesake.
        node->CallAfter("Soon", 0, [&] { story += "b"; });
    });
    node->CallAfter("Doomed", 0.1f, [&] { story += "x"; });
    node->CallEvery("Doomed", 0.1f, 0.1f, [&] { story += "y"; });
    EXPECT_EQ(story, "");

    RunFrame();
    EXPECT_EQ(story, "a");
    // Takes away both the single and the repeating call of this name, neither of which has come
    // due after one frame.
    node->CancelCalls("Doomed");
    RunFor(1);
    EXPECT_EQ(story, "abc");
}

// Delays and deadlines are written in seconds, and one of N frames ends on frame N however it is written: 0.05f is a
// little over 0.05, 0.05 a hair over, and three frames of 1/60 add up to a hair either side of it.
TEST_F(TimeTest, ADelayOfWholeFramesEndsOnItsLastFrame) {
    static constexpr AnimationState states[] = {{"Tick", 1, [](float) { return Pose{}; }, "ticked"}};
    struct Delay {
        double seconds;
        std::uint64_t frames;
    };
    const std::vector<Delay> delays = {
        {0.05f, 3}, {0.05, 3},  {0.1f, 6},  {0.1, 6},      {0.3f, 18},     {0.3, 18},   {0.6f, 36},
        {0.6, 36},  {1.0f, 60}, {2.5, 150}, {1 / 60.0, 1}, {1 / 60.0f, 1}, {0.35f, 21}, {0.35, 21},
    };
    // The frames are the seconds times 60, so 0.35 s is 21 frames.
    for (const Delay& delay : delays) {
        for (const double startedAt : {0.0, 0.5, 77.0}) {
            // Adds to the time already passed, so the same delay is measured from many different
            // sums of frame times.
            RunFor(startedAt);
            SCOPED_TRACE(testing::Message() << delay.seconds << " s, asked at frame " << Time::FrameCount());
            const std::uint64_t asked = Time::FrameCount();
            std::map<std::string, std::uint64_t> endedOn;
            const auto node = Root().Add<Walker>("node");
            node->CallAfter("Call", delay.seconds, [&] { endedOn["call"] = Time::FrameCount(); });
            std::vector<std::uint64_t> repeats;
            node->CallEvery("Every", delay.seconds, delay.seconds, [&] { repeats.push_back(Time::FrameCount()); });
            // The closure is gone after this statement, so the routine captures nothing and gets
            // what it needs as parameters, which its frame keeps.
            node->StartRoutine([](double seconds, std::map<std::string, std::uint64_t>& ends) -> Routine {
                co_await WaitSeconds(seconds);
                ends["wait"] = Time::FrameCount();
            }(delay.seconds, endedOn));
            const auto awaitDeadline = [](std::function<bool()> isReached, std::string name,
                                          std::map<std::string, std::uint64_t>& ends) -> Routine {
                co_await WaitUntil(isReached);
                ends[name] = Time::FrameCount();
            };
            const double deadline = Time::Now() + delay.seconds;
            const double since = Time::Real();
            node->StartRoutine(awaitDeadline([=] { return Time::IsReached(deadline); }, "deadline", endedOn));
            node->StartRoutine(awaitDeadline(
                [=, seconds = delay.seconds] { return Time::HasRealPassed(since, seconds); }, "real time", endedOn));
            const auto animator = node->Add<Animator>(
                "animator", states, [&](std::string_view) { endedOn["animation"] = Time::FrameCount(); });
            // The state lasts one second, so a speed of 1 / 0.05 = 20 ends it after 0.05 s.
            animator->SetSpeed(static_cast<float>(1 / delay.seconds));
            animator->Play("Tick");
            // Long enough for two repeats: with 0.05 s it runs 12 frames, and the second repeat is
            // due on the sixth.
            RunFor(2 * delay.seconds + 0.1);

            const std::uint64_t due = asked + delay.frames;
            EXPECT_EQ(endedOn["call"], due);
            ASSERT_GE(repeats.size(), 2u);
            EXPECT_EQ(repeats[0], due);
            EXPECT_EQ(repeats[1], due + delay.frames);
            EXPECT_EQ(endedOn["wait"], due);
            EXPECT_EQ(endedOn["animation"], due);
            EXPECT_EQ(endedOn["deadline"], due);
            EXPECT_EQ(endedOn["real time"], due);
            // Ends the repeating call before endedOn and repeats, which the callbacks hold by
            // reference, go out of scope.
            node->Destroy();
        }
    }
}

TEST_F(TimeTest, RoutinesRunAtOnceNestAndCanStopThemselves) {
    Time::SetScale(0);
    const auto walker = Root().AddHidden<Walker>("walker");
    walker->StartRoutine(walker->Outer());
    EXPECT_EQ(walker->story, "ab");
    RunFor(0.4);
    EXPECT_EQ(walker->story, "ab");
    RunFor(1);
    EXPECT_EQ(walker->story, "abcd");
}

TEST_F(TimeTest, PlayingARunningAnimationRestartsIt) {
    static constexpr AnimationState states[] = {{"Grow", 1, [](float t) { return Pose{.scale = Vec2(t)}; }, "grown"}};
    int ends = 0;
    const auto node = Root().Add("node");
    const auto animator = node->Add<Animator>("animator", states, [&](std::string_view) { ++ends; });
    animator->SetSpeed(2);
    animator->Play("Grow");
    RunFor(0.4);
    // At speed 2 the state takes 0.5 s. Without a restart it would end before the next check; with
    // one it stands at 0.4 times 2, a scale of 0.8.
    animator->Play("Grow");
    RunFor(0.4);
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(node->GetPose().scale.x, 0.8f, 0.01f);
    RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(node->GetPose().scale.x, 1);
}

TEST(RandomTest, RangesKeepTheirEnds) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is left out, so 2 must not turn up; the float below takes its bounds in
        // either order.
        seen.insert(Random::Int(-1, 2));
        EXPECT_THAT(Random::Float(3, 2), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Int(5, 5), 5);
}

} // namespace
} // namespace flonk
