#pragma once

#include <memory>

#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"

namespace flonk {

class Animator;
class Scheduler;

// Owns a tree of nodes and runs their frames. There is one scene at a time; its end drops all pending work unrun
// and frees every node, whatever handles are left.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    static Scene& Current();
    static bool Exists();

    const std::string& Name() const { return name; }
    Node& Root() const { return *root; }
    std::size_t NodeCount() const { return nodes.size(); }

    // Starts, fixed steps, frame steps, delayed calls, routines, animations; then frees what has become unreachable.
    void RunFrame();

    // Told after the nodes of each fixed step.
    ListenerList<> afterFixedStep;

private:
    friend class Animator;
    friend class Node;
    friend struct Lifeline;

    Scheduler& GetScheduler() { return *scheduler; }
    void Enrol(Node& node);
    void Forget(Node& node);
    void AddToSteps(Node& node);
    void QueueStart(Node& node) { starting.push_back(&node); }
    void NoteDestroyed(const Node& node) { hasDestroyedSteppers |= node.steps.frame || node.steps.fixed; }
    void FreeAfterFrame(Node& node);

    void RunStarts();
    void Start(Node& node);
    void RunSteps(const std::vector<Ref<Node>>& steppers, void (Node::*step)());
    void RunAnimators();
    void FreeUnreachable();

    std::string name;
    std::unique_ptr<Scheduler> scheduler;
    std::vector<Node*> nodes;
    std::vector<Node*> unreachable;
    Node* root = nullptr;
    std::vector<Ref<Node>> starting;
    std::vector<Ref<Node>> frameSteppers;
    std::vector<Ref<Node>> fixedSteppers;
    std::vector<Ref<Animator>> animators;
    bool hasDestroyedSteppers = false;
    bool ending = false;
};

} // namespace flonk
