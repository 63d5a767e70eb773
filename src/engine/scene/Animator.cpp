/*
 * Plays timed poses on the parent node. Play looks the state up, shows its first pose and lists
 * the animator once with the scene; Advance then adds the scaled time, shows the pose for that
 * moment and handles the end.
 */
#include "engine/scene/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace flonk {

Animator::Animator(std::span<const AnimationState> states, Callback<std::string_view> onEvent)
    : states(states), onEvent(std::move(onEvent)) {}

void Animator::Play(std::string_view stateName) {
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    if (found == states.end()) {
        LogError("***Animator.Play has no state {}", stateName);
        return;
    }
    playing = &*found;
    elapsed = 0;
    Show(playing->poseAt(0));
    if (!std::exchange(listed, true))
        Scene::Current().animators.push_back(this);
}

void Animator::Stop() {
    playing = nullptr;
    Show({});
}

void Animator::Advance() {
    if (!playing)
        return;
    const AnimationState& state = *playing;
    elapsed += speed * (usesRealTime ? Time::RealDelta() : Time::Delta());
    if (!Time::Reaches(elapsed, state.seconds)) {
        Show(state.poseAt(elapsed / state.seconds));
        return;
    }

    if (state.loops) {
        elapsed = Repeat(elapsed, state.seconds);
        // With a length of 0.5 seconds, a loop that has reached 0.6 goes on from 0.1. A remainder
        // that still counts as the end becomes 0, or the same end would be reported twice.
        if (Time::Reaches(elapsed, state.seconds))
            elapsed = 0;
        Show(state.poseAt(elapsed / state.seconds));
    } else {
        playing = nullptr;
        Show(state.holdsLastPose ? state.poseAt(1) : Pose{});
    }
    // Comes last, since the receiver may call Play or Stop, whose effect must not be overwritten.
    if (!state.endEvent.empty())
        onEvent(state.endEvent);
}

void Animator::Show(const Pose& shownPose) const {
    if (const Ref<Node> target = Parent())
        target->SetPose(shownPose);
}

} // namespace flonk
