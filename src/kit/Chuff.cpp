/*
 * Plays a damped swing of size and tilt through an animator that is added to the node on first use
 * and found again by name afterwards.
 */
#include "kit/Chuff.h"

#include "engine/scene/Animator.h"

namespace flonk {
namespace {

Pose ChuffPose(float t) {
    // A quarter of the way in, the swing is 0.75, so the scale is 1.45; at the end it is 0.
    const float swing = std::sin(t * 2 * pi) * (1 - t);
    return {.rotation = 10 * swing, .scale = Vec2(1 + 0.6f * swing)};
}

constexpr AnimationState states[] = {{"Chuff", 0.45f, ChuffPose}};

} // namespace

void Chuff(Node& node) {
    const auto found =
        std::ranges::find(node.ChildList(), "chuffAnimator", [](const Ref<Node>& child) { return child->Name(); });
    const Ref<Animator> animator =
        found != node.ChildList().end() ? found->As<Animator>() : node.Add<Animator>("chuffAnimator", states);
    animator->UseRealTime();
    animator->Play("Chuff");
}

} // namespace flonk
