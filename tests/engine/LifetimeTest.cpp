/*
 * Checks how long nodes, their callbacks and their pending work last. The tests hang Probe nodes
 * under the root; a Probe appends the engine's callbacks to a story that the fixture owns, and a
 * test compares that story with an expected order. Frames pass through RunFrame and RunFor, so the
 * place of a change between them decides what the story holds. The last test needs no scene and
 * checks FanOut by itself.
 */
#include "engine/base/FanOut.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr AnimationState states[] = {{"Pop", 0.1f, [](float) { return Pose{}; }, "popdone"}};

// Writes down every call that the engine makes.
class Probe : public Node {
public:
    explicit Probe(std::vector<std::string>* story) : story(story) {}

    void OnCreate() override { Tell("create"); }
    void OnShown() override { Tell("shown"); }
    void OnHidden() override { Tell("hidden"); }
    void OnStart() override { Tell("start"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnFrame() override { onFrame(); }
    void Tell(const std::string& what) { story->push_back(Name() + " " + what); }
    void Ping() { Tell("ping"); }

    void StartAllKindsOfWork() {
        CallAfter("Call", 0.1f, [this] { Tell("call"); });
        StartRoutine(Linger(this));
        Add<Animator>("animator", states, [this](std::string_view) { Tell("event"); })->Play("Pop");
    }

    // The Ref lives in the coroutine's own frame, so a waiting routine holds on to its node. As
    // StartAllKindsOfWork starts it on that same node, the two form a cycle.
    Routine Linger(Ref<Probe> self) {
        co_await WaitSeconds(0.1f);
        self->Tell("routine");
    }

    std::vector<std::string>* story;
    VoidDelegate onFrame;
    Ref<Probe> friendly;
};

class LifetimeTest : public EngineTest {
protected:
    // Runs before the story, a member, is destroyed, so a probe that reports while the stage
    // closes still writes into a living vector.
    ~LifetimeTest() override { Stage::Close(); }
    std::vector<std::string> Take() { return std::exchange(story, {}); }

    std::vector<std::string> story;
};

TEST_F(LifetimeTest, CallbacksComeOnceAndOnlyOnARealChange) {
    const auto shelf = Root().AddHidden("shelf");
    const auto made = shelf->Add<Probe>("made", &story);
    // Hidden itself, so it is not created before it is first activated; made is active under a
    // hidden parent and is created at once.
    const auto waiting = shelf->AddHidden<Probe>("waiting", &story);
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("made create"));

    shelf->SetActive(true);
    // Already active, and just shown by the shelf, so this call changes nothing and must add no
    // line.
    made->SetActive(true);
    waiting->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("made shown", "waiting create", "waiting shown"));

    RunFrame();
    made->SetActive(false);
    made->SetActive(true);
    RunFrame();
    EXPECT_THAT(Take(), ElementsAre("made start", "waiting start", "made hidden", "made shown"));
}

TEST_F(LifetimeTest, ANodeMayDestroyItselfInItsOwnStepAndGoOn) {
    Probe* probe = Root().Add<Probe>("probe", &story).Get();
    const auto nodesBefore = Scene::Current().NodeCount();
    probe->onFrame = [probe] {
        probe->Destroy();
        // A child added to a destroyed node is created and destroyed on the spot, without being
        // shown, so the final count is lower by probe alone.
        probe->Add<Probe>("late", probe->story);
        probe->Ping();
    };
    RunFor(0.1);
    EXPECT_THAT(story, ElementsAre("probe create", "probe shown", "probe start", "probe hidden", "probe destroy",
                                   "late create", "late destroy", "probe ping"));
    EXPECT_EQ(Scene::Current().NodeCount(), nodesBefore - 1);
}

TEST_F(LifetimeTest, AHandleKeepsADestroyedNodeReadableButEndsItsWork) {
    auto parent = Root().Add("parent");
    parent->SetPosition({3, 0});
    auto probe = parent->Add<Probe>("probe", &story);
    probe->StartAllKindsOfWork();
    // After Destroy a Held delegate still runs, and keeps the raw pointer good; a WhileAlive one
    // does nothing.
    VoidDelegate held = probe->Held([raw = probe.Get()] { raw->Tell("held"); });
    VoidDelegate whileAlive = probe->WhileAlive([raw = probe.Get()] { raw->Tell("while alive"); });

    probe->Destroy();
    // The exchange empties the test's own handle to the parent, yet probe must still find the
    // parent's x of 3 afterwards.
    std::exchange(parent, {})->Destroy();
    Take();
    RunFor(1);
    held();
    whileAlive();
    EXPECT_THAT(Take(), ElementsAre("probe held"));
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe->WorldPosition().x, 3);
    EXPECT_NE(probe, Ref<Probe>());

    probe = {};
    held = whileAlive = {};
    RunFrame();
    EXPECT_EQ(Scene::Current().NodeCount(), 1u);
}

TEST_F(LifetimeTest, WorkGoesOnWhileHidden) {
    const auto probe = Root().AddHidden<Probe>("probe", &story);
    probe->StartAllKindsOfWork();
    EXPECT_THAT(story, IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(story, testing::UnorderedElementsAre("probe call", "probe routine", "probe event"));
}

TEST_F(LifetimeTest, TheEndOfASceneDropsPendingWorkAndFreesCycles) {
    const auto a = Root().Add<Probe>("a", &story);
    const auto b = a->Add<Probe>("b", &story);
    a->friendly = b;
    b->friendly = a;
    b->onFrame = [b] {};
    a->StartAllKindsOfWork();
    VoidDelegate held = a->Held([raw = a.Get()] { raw->Ping(); });
    Take();

    Stage::Register("Next", {});
    Stage::Load("Next");
    EXPECT_TRUE(a) << "scenes switch between frames";
    RunFor(1);
    // Held ran for a destroyed node in a living scene, but once the scene has ended it does
    // nothing, and the handle turns null.
    held();
    EXPECT_THAT(story, ElementsAre("a hidden", "b hidden", "a destroy", "b destroy"));
    EXPECT_FALSE(a);
    EXPECT_EQ(a.Get(), nullptr);
}

TEST_F(LifetimeTest, AnExceptionStopsAtTheEdgeOfItsCallback) {
    ExpectProblem("used an empty handle");
    const auto clumsy = Root().Add<Probe>("clumsy", &story);
    const auto next = Root().Add<Probe>("next", &story);
    // The friendly handle was never set, so using it throws; next must still get its turn in the
    // same frame.
    clumsy->onFrame = [&] { clumsy->friendly->Ping(); };
    next->onFrame = [&] { next->Ping(); };
    RunFrame();
    EXPECT_EQ(story.back(), "next ping");
}

TEST_F(LifetimeTest, ListenersRunOnACopyAndSkipDestroyedOwners) {
    const auto a = Root().Add<Probe>("a", &story);
    const auto b = Root().Add<Probe>("b", &story);
    const auto c = Root().Add<Probe>("c", &story);
    ListenerList<> list;
    list.Add({a, &Probe::Ping});
    list.Add({b, [&] {
                  // Takes out one of a's two equal entries in mid-round: this round's copy still
                  // pings a twice, the next round once.
                  list.Remove({a, &Probe::Ping});
                  c->Destroy();
              }});
    list.Add({c, &Probe::Ping});
    list.Add({a, &Probe::Ping});
    Take();

    list.Notify();
    EXPECT_THAT(Take(), ElementsAre("a ping", "c hidden", "c destroy", "a ping"));
    list.RemoveAllOf(b.Get());
    list.Notify();
    EXPECT_THAT(Take(), ElementsAre("a ping"));
}

TEST(FanOutTest, ReportsOnceAfterTheLastPartEvenWhenPartsEndAtOnce) {
    int reports = 0;
    const FanOut parts([&] { ++reports; });
    // This part ends before the next is asked for. Without waiting for Close, the count of open
    // parts would reach zero here and report too early.
    parts.Part()();
    const VoidDelegate slow = parts.Part();
    parts.Close();
    EXPECT_EQ(reports, 0);
    slow();
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace flonk
