#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "foundation/fsm/FSMState.h"

namespace flonk {

class FSM;

// Updates a state machine at every fixed step.
class FSMComponent : public Node {
public:
    void Init(FSM* machine) { fsm = machine; }
    void OnFixedStep() override;

private:
    friend class FSM;
    FSM* fsm = nullptr;
};

// A small state machine whose states and transitions go by name. It owns its states. An action that changes the
// state cuts the remaining actions of its own state short.
class FSM {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}
    ~FSM();
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& GetName() const { return name; }
    FSMState* GetCurrentState() const { return currentState; }

    // None if the name is taken.
    FSMState* AddState(const std::string& stateName);

    // Without a component, the owner calls Update.
    void Start(const std::string& stateName, Ref<FSMComponent> component);
    void Update(float deltaTime);

    // Changing to the current state leaves it and enters it again.
    void ChangeToState(FSMState& state);
    void InvokeTransition(const std::string& transitionName);
    FSMState* ResolveTransition(const std::string& transitionName) const;

private:
    using FSMStateActionHandler = std::function<void(FSMAction&)>;

    void LeaveComponent();
    void VisitActions(const FSMStateActionHandler& handler);

    std::string name;
    FSMState* currentState = nullptr;
    std::map<std::string, FSMState> stateMap;
    Ref<FSMComponent> fsmComponent;
};

} // namespace flonk
