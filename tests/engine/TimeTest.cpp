#include "engine/scene/Time.h"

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
        SetPosition(Position() + Vec2{1, 0});
        if (jumps)
            SkipInterpolation();
    }

    Routine Outer() {
        story += "a";
        co_await Inner("b");
        story += "d";
        StopAllRoutines();
        co_await NextFrame();
        story += "never";
    }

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

    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(walker->story, "start call");
    EXPECT_EQ(walker->Position().x, 50);
}

TEST_F(TimeTest, MotionIsDrawnEvenlyBetweenStepsButNotAcrossAJump) {
    const auto walker = Root().Add<Walker>("walker");
    RunFor(0.1);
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
        node->CallAfter("Soon", 0, [&] { story += "b"; });
    });
    node->CallAfter("Doomed", 0.1f, [&] { story += "x"; });
    node->CallEvery("Doomed", 0.1f, 0.1f, [&] { story += "y"; });
    EXPECT_EQ(story, "");

    RunFrame();
    EXPECT_EQ(story, "a");
    node->CancelCalls("Doomed");
    RunFor(1);
    EXPECT_EQ(story, "abc");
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
        seen.insert(Random::Int(-1, 2));
        EXPECT_THAT(Random::Float(3, 2), testing::AllOf(testing::Ge(2), testing::Le(3)));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Int(5, 5), 5);
}

} // namespace
} // namespace flonk
