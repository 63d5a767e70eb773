#include "foundation/fsm/FSM.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "foundation/fsm/FSMAction.h"

namespace flonk {

void FSMComponent::OnFixedStep() {
    if (fsm)
        fsm->Update(Time::fixedStep);
}

FSM::~FSM() {
    LeaveComponent();
}

void FSM::LeaveComponent() {
    if (fsmComponent && fsmComponent->fsm == this)
        fsmComponent->Init(nullptr);
}

FSMState* FSM::AddState(const std::string& stateName) {
    const auto [entry, isNew] = stateMap.try_emplace(stateName, stateName, *this);
    if (isNew)
        return &entry->second;
    LogWarning("The FSM already contains: {}", stateName);
    return nullptr;
}

void FSM::Start(const std::string& stateName, Ref<FSMComponent> component) {
    const auto found = stateMap.find(stateName);
    if (found == stateMap.end()) {
        LogWarning("FSM {} Start called with invalid state {}", name, stateName);
        return;
    }
    LeaveComponent();
    fsmComponent = component;
    if (component)
        component->Init(this);
    ChangeToState(found->second);
}

void FSM::Update(float deltaTime) {
    VisitActions([deltaTime](FSMAction& action) { action.OnUpdate(deltaTime); });
}

void FSM::ChangeToState(FSMState& state) {
    VisitActions(&FSMAction::OnExit);
    currentState = &state;
    VisitActions(&FSMAction::OnEnter);
}

void FSM::InvokeTransition(const std::string& transitionName) {
    if (FSMState* target = ResolveTransition(transitionName))
        ChangeToState(*target);
    else if (currentState)
        LogWarning("FSM {} current state has no transition for {}", name, transitionName);
}

FSMState* FSM::ResolveTransition(const std::string& transitionName) const {
    if (currentState)
        return currentState->GetTransition(transitionName);
    LogWarning("FSM {} asked for transition {} before Start", name, transitionName);
    return nullptr;
}

void FSM::VisitActions(const FSMStateActionHandler& handler) {
    const FSMState* visited = currentState;
    for (std::size_t index = 0; visited && currentState == visited && index < visited->GetActions().size(); ++index)
        handler(*visited->GetActions()[index]);
}

} // namespace flonk
