#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flonk {

class FSM;
class FSMAction;

// One state of an FSM: the actions that run in it, in order, and the transitions that lead out of it.
class FSMState {
public:
    FSMState(std::string name, FSM& fsm) : name(std::move(name)), fsm(fsm) {}

    const std::string& GetName() const { return name; }
    const std::vector<std::shared_ptr<FSMAction>>& GetActions() const { return actions; }

    // Makes an action that belongs to this state, and adds it.
    template <class Action, class... Args>
    std::shared_ptr<Action> MakeAction(Args&&... args) {
        const auto action = std::make_shared<Action>(*this, std::forward<Args>(args)...);
        AddAction(action);
        return action;
    }
    void AddAction(std::shared_ptr<FSMAction> action);

    // An id that is taken keeps its first destination.
    void AddTransition(const std::string& id, FSMState& destinationState);
    FSMState* GetTransition(const std::string& transitionName) const;
    void InvokeTransition(const std::string& transitionName);

private:
    std::string name;
    FSM& fsm;
    std::map<std::string, FSMState*> transitionMap;
    std::vector<std::shared_ptr<FSMAction>> actions;
};

} // namespace flonk
