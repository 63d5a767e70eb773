#include "foundation/fsm/FSMState.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "foundation/fsm/FSM.h"
#include "foundation/fsm/FSMAction.h"

namespace flonk {

void FSMState::AddAction(std::shared_ptr<FSMAction> action) {
    if (std::ranges::count(actions, action) > 0) {
        LogWarning("This state already contains {}", action->ToString());
        return;
    }
    if (&action->GetOwner() != this)
        LogWarning("This state doesn't own {}", action->ToString());
    actions.push_back(std::move(action));
}

void FSMState::AddTransition(const std::string& id, FSMState& destinationState) {
    if (!transitionMap.emplace(id, &destinationState).second)
        LogError("state {} already contains transition for {}", name, id);
}

FSMState* FSMState::GetTransition(const std::string& transitionName) const {
    const auto found = transitionMap.find(transitionName);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::InvokeTransition(const std::string& transitionName) {
    fsm.InvokeTransition(transitionName);
}

} // namespace flonk
