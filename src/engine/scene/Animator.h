#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace flonk {

// One named motion. `poseAt` is given the time, from 0 to 1.
struct AnimationState {
    std::string_view name;
    float seconds;
    Pose (*poseAt)(float t);
    std::string_view endEvent;
    bool loops = false;
    bool holdsLastPose = false; // otherwise the rest pose returns at the end
};

// Plays animation states on its parent, shown or hidden. A state's end event always arrives, never inside Play,
// unless another Play or Stop has replaced it.
class Animator : public Node {
public:
    // The states are a static table, shared by all nodes of a kind.
    explicit Animator(std::span<const AnimationState> states, Callback<std::string_view> onEvent = {});

    // Playing the running state restarts it.
    void Play(std::string_view stateName);
    void Stop();
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view stateName) const { return playing && playing->name == stateName; }

    void SetSpeed(float value) { speed = value; }

    // Keeps going while the time scale is 0.
    void UseRealTime() { usesRealTime = true; }

private:
    friend class Scene;

    void Advance();
    void Show(const Pose& shownPose) const;

    std::span<const AnimationState> states;
    Callback<std::string_view> onEvent;
    const AnimationState* playing = nullptr;
    float elapsed = 0;
    float speed = 1;
    bool usesRealTime = false;
    bool listed = false;
};

} // namespace flonk
