/*
 * Drives an item's animations on one Animator, whose states are plain functions from progress to
 * pose, and tells those who wait when a state ends. Zaps gather their waiters in a list, while the
 * other animations share a single callback slot. PlayAnimation completes what runs in that slot,
 * then declines if a zap is under way. The animator reports each end by event name to
 * AnimationEventCallback, which either frees the slot or hands over to FinalizeZap.
 */
#include "board/Board.h"
#include "engine/base/Log.h"
#include "engine/scene/Animator.h"
#include "hub/GameManager.h"
#include "items/Item.h"
#include "items/shared/ZapEffects.h"

namespace flonk {
namespace {

// A swing that starts at 0 and has died away by the end.
float Wobble(float t, float swings) {
    return std::sin(t * swings * 2 * pi) * (1 - t);
}

Vec2 Squashed(float amount) {
    return {1 + amount, 1 - amount};
}

// Swells for an instant, then collapses into its own burst.
Pose ZapPose(float t) {
    // The swell peaks at t = 0.3 with a scale of 1.25, and the collapse then brings it to 0 at t =
    // 1.
    const float swell = EaseOut(InverseLerp(0, 0.3f, t));
    const float collapse = EaseInOut(InverseLerp(0.3f, 1, t));
    return {.rotation = 35 * collapse, .scale = Vec2((1 + 0.25f * swell) * (1 - collapse))};
}

Pose SqueezePose(float t) {
    // Halfway through, Wobble gives -0.5, so the scale is {0.85, 1.15}: narrow and tall, after a
    // wide and flat start.
    return {.scale = Squashed(0.3f * Wobble(t, 1.5f))};
}

Pose ShrinkPose(float t) {
    return {.scale = Vec2(EaseOutBack(1 - t))};
}

Pose HatchPose(float t) {
    return {.scale = EaseOutBack(t) * Squashed(-0.2f * Wobble(t, 1))};
}

Pose RogroPose(float t) {
    return {.rotation = -120 * EaseIn(t), .scale = Vec2(1 + 0.5f * EaseOut(t)), .opacity = 1 - 0.7f * EaseIn(t)};
}

Pose WaflaPose(float t) {
    return {.rotation = 22 * Wobble(t, 3), .scale = {1 - 0.15f * std::abs(Wobble(t, 3)), 1}};
}

Pose BulgePose(float t) {
    return {.scale = Vec2(1 + 0.25f * std::sin(pi * EaseOut(t)))};
}

// AnimationEventCallback singles out "zapdone" alone. Under another name a zap would end like an
// ordinary animation and the item would stay.
constexpr AnimationState itemAnimations[] = {
    {"Zap", 0.2f, ZapPose, "zapdone", false, true},
    {"Squeeze", 0.3f, SqueezePose, "squeezedone"},
    {"Shrink", 0.2f, ShrinkPose, "shrinkdone", false, true},
    {"Hatch", 0.3f, HatchPose, "hatchdone"},
    {"Rogro", 0.25f, RogroPose, "rogrodone"},
    {"Wafla", 0.8f, WaflaPose, "wafladone"},
    {"Bulge", 0.3f, BulgePose, "bulgedone"},
};

} // namespace

void Item::PlayZapAnimation(VoidDelegate done) {
    board->IncItemZapCount(this);
    if (isPreDestroyed || IsDestroyed())
        return done();

    // The waiter is listed before the running animation completes, so a callback that tries to
    // start another one finds a zap under way and gets its answer at once.
    zapAnimationCallbacks.push_back(std::move(done));
    if (!IsActive())
        return CallAfter("FinalizeZap", 0.01f, [this] { FinalizeZap(); });

    ClearNonZapAnimationEventCallbacks();
    if (zapAnimationCallbacks.size() > 1) {
        Log("PlayZapAnimation multi callbacks {}", zapAnimationCallbacks.size());
    } else if (!IsDestroyed()) {
        StartAnimator("Zap");
        ZapEffects::Shatter(*this);
    }
}

void Item::FinalizeZap() {
    FlushMoveQueue();

    // Those who wait must find the cell empty, so the removal may not call them.
    const auto waiting = std::exchange(zapAnimationCallbacks, {});
    // Removal may destroy the item, so the loop after it touches only the local list.
    if (IsActive())
        RemoveFromBoard();
    for (const VoidDelegate& callback : waiting)
        callback();
}

void Item::CallZapAnimationCallbacks() {
    for (const VoidDelegate& callback : std::exchange(zapAnimationCallbacks, {}))
        callback();
}

void Item::PlaySqueezeAnimation(VoidDelegate done) {
    PlayAnimation("Squeeze", std::move(done));
}

void Item::PlayShrinkAnimation(VoidDelegate done) {
    PlayAnimation("Shrink", std::move(done));
}

void Item::PlayHatchAnimation(VoidDelegate done) {
    PlayAnimation("Hatch", std::move(done));
}

void Item::PlayRogroAnimation(VoidDelegate done) {
    PlayAnimation("Rogro", std::move(done));
}

void Item::PlayWaflaAnimation(VoidDelegate done) {
    PlayAnimation("Wafla", std::move(done));
}

void Item::PlayBulgeAnimation(VoidDelegate done) {
    PlayAnimation("Bulge", std::move(done));
}

void Item::PlayAnimation(std::string_view state, VoidDelegate done) {
    // The callback of the animation before may itself start one.
    while (animationCallback)
        ClearNonZapAnimationEventCallbacks();

    // A refused animation still completes, so that no caller waits for an event that will not
    // come.
    if (!IsActive() || isPreDestroyed || !zapAnimationCallbacks.empty())
        return done();
    animationCallback = std::move(done);
    StartAnimator(state);
}

void Item::InitAnimator() {
    if (!animator)
        animator = Add<Animator>("animator", itemAnimations,
                                 Held([this](std::string_view name) { AnimationEventCallback(name); }));
}

void Item::StartAnimator(std::string_view state) {
    InitAnimator(); // for a piece that was built without Init
    animator->SetSpeed(GameManager::GetSpeed());
    animator->Play(state);
}

void Item::AnimationEventCallback(std::string_view name) {
    if (name == "zapdone")
        FinalizeZap();
    else
        ClearNonZapAnimationEventCallbacks();
}

void Item::ClearNonZapAnimationEventCallbacks() {
    // The slot is emptied before the call, so an animation started from the callback keeps its own
    // callback. An empty slot is called as well, which relies on an empty VoidDelegate doing
    // nothing.
    std::exchange(animationCallback, {})();
}

bool Item::IsAnimating(std::string_view state) const {
    return animator && animator->IsPlaying(state);
}

} // namespace flonk
