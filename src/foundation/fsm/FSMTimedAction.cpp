#include "foundation/fsm/FSMTimedAction.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace flonk {

FSMTimedAction::FSMTimedAction(FSMState& owner, float duration, std::string completionTransitionName)
    : FSMAction(owner) {
    Init(duration, std::move(completionTransitionName));
}

void FSMTimedAction::Init(float newDuration, std::string newCompletionTransitionName) {
    duration = newDuration;
    completionTransitionName = std::move(newCompletionTransitionName);
    Rewind();
}

void FSMTimedAction::Rewind() {
    elapsedTime = 0;
    remainingTime = duration;
}

void FSMTimedAction::OnEnter() {
    Log("FSMTimedAction.OnEnter {} {}", GetOwner().GetName(), Time::Real());
    if (duration <= 0)
        Finish();
    else
        SubclassOnEnter();
}

void FSMTimedAction::OnUpdate(float deltaTime) {
    elapsedTime += deltaTime;
    remainingTime -= deltaTime;
    if (remainingTime <= 0)
        Finish();
    else
        SubclassOnUpdate(deltaTime);
}

void FSMTimedAction::Finish() {
    Log("FSMTimedAction.Finish {} {}", GetOwner().GetName(), Time::Real());
    SubclassFinish();
    if (!completionTransitionName.empty())
        GetOwner().InvokeTransition(completionTransitionName);
    Rewind();
}

} // namespace flonk
