#pragma once

#include "foundation/fsm/FSMState.h"

namespace flonk {

// Something that a state does as it is entered, updated and left. FSMState::MakeAction makes one.
class FSMAction {
public:
    explicit FSMAction(FSMState& owner) : owner(owner) {}
    virtual ~FSMAction() = default;

    FSMState& GetOwner() const { return owner; }
    virtual std::string ToString() const { return "an action of " + owner.GetName(); }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /* deltaTime */) {}
    virtual void OnExit() {}

private:
    FSMState& owner;
};

} // namespace flonk
