#pragma once

#include "foundation/fsm/FSMAction.h"

namespace flonk {

// An action that finishes when its time has run out, and then fires a transition if it has one.
class FSMTimedAction : public FSMAction {
public:
    explicit FSMTimedAction(FSMState& owner, float duration = 0, std::string completionTransitionName = {});

    void Init(float newDuration, std::string newCompletionTransitionName);
    void Finish();

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

protected:
    virtual void SubclassOnEnter() {}
    virtual void SubclassOnUpdate(float /* deltaTime */) {}
    virtual void SubclassFinish() {}

    float duration = 0;
    float elapsedTime = 0;
    float remainingTime = 0;
    std::string completionTransitionName;

private:
    void Rewind();
};

} // namespace flonk
