/*
 * Runs one scene's frames as a fixed order of passes over lists of nodes. The lists hold Ref
 * handles, so a node destroyed halfway through a pass stays readable until the pass is over.
 * Handlers run inside Guarded, and nodes queued as unreachable are deleted only at the end of the
 * frame, when no pass is walking a list.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/base/Guarded.h"
#include "engine/scene/Animator.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scheduler.h"

namespace flonk {
namespace {

Scene* current = nullptr;

} // namespace

Scene::Scene(std::string sceneName) : name(std::move(sceneName)), scheduler(std::make_unique<Scheduler>()) {
    if (current)
        throw std::logic_error("a scene is already running");
    // Set before the root is made, so that Current() already works while the root is being
    // constructed.
    current = this;
    root = new Node;
    root->name = name;
    root->RefreshShown();
}

Scene::~Scene() {
    // Stops FreeAfterFrame from queueing nodes, since the loop below deletes every one of them
    // itself.
    ending = true;
    root->Destroy();
    for (Node* node : nodes)
        node->life->alive = false;
    *scheduler = {};
    while (!nodes.empty())
        delete nodes.back();
    current = nullptr;
}

Scene& Scene::Current() {
    if (!current)
        throw std::logic_error("there is no scene");
    return *current;
}

bool Scene::Exists() {
    return current != nullptr;
}

void Scene::Enrol(Node& node) {
    node.sceneSlot = nodes.size();
    nodes.push_back(&node);
}

void Scene::Forget(Node& node) {
    // Fills the gap with the last node, so removal takes constant time but does not keep the
    // order. With four nodes, forgetting slot 1 moves the node from slot 3 there.
    nodes.back()->sceneSlot = node.sceneSlot;
    nodes[node.sceneSlot] = nodes.back();
    nodes.pop_back();
}

void Scene::AddToSteps(Node& node) {
    if (node.steps.frame)
        frameSteppers.push_back(&node);
    if (node.steps.fixed)
        fixedSteppers.push_back(&node);
}

void Scene::FreeAfterFrame(Node& node) {
    if (!ending)
        unreachable.push_back(&node);
}

void Scene::RunFrame() {
    RunStarts();
    while (FrameClock::BeginFixedStep()) {
        RunSteps(fixedSteppers, &Node::OnFixedStep);
        Guarded("the end of a fixed step", [this] { afterFixedStep.Notify(); });
        FrameClock::EndFixedStep();
    }
    RunSteps(frameSteppers, &Node::OnFrame);
    scheduler->RunDueCalls();
    scheduler->ResumeRoutines();
    RunAnimators();
    // What appeared during this frame is drawn at its end, so it starts now.
    RunStarts();
    FreeUnreachable();
}

void Scene::RunStarts() {
    // Takes the whole list out first, so that nodes queued by an OnStart land in a fresh one and
    // are started by the next round.
    while (!starting.empty())
        for (const Ref<Node>& node : std::exchange(starting, {}))
            if (node->shown && !node->started)
                Start(*node);
}

void Scene::Start(Node& node) {
    node.started = true;
    Guarded(node.name, [&] { node.OnStart(); });
}

// Nodes made during the pass join at the end of the list, and take their first step in the next one.
void Scene::RunSteps(const std::vector<Ref<Node>>& steppers, void (Node::*step)()) {
    // Goes by index, because a step may add nodes and so reallocate the list.
    for (std::size_t i = 0, count = steppers.size(); i < count; ++i) {
        Node& node = *steppers[i];
        if (node.shown && !node.started)
            Start(node);
        if (node.shown && node.stepping)
            Guarded(node.name, [&] { (node.*step)(); });
    }
}

void Scene::RunAnimators() {
    for (std::size_t i = 0, count = animators.size(); i < count; ++i)
        if (Animator& animator = *animators[i]; !animator.IsDestroyed())
            Guarded("an animation", [&] { animator.Advance(); });
    std::erase_if(animators, [](const Ref<Animator>& animator) {
        animator->listed = animator && animator->IsPlaying();
        return !animator->listed;
    });
}

void Scene::FreeUnreachable() {
    if (std::exchange(hasDestroyedSteppers, false)) {
        // A Ref equals nullptr once its node is destroyed. These may be the last handles to it, so
        // they go before the loop that frees.
        std::erase(frameSteppers, nullptr);
        std::erase(fixedSteppers, nullptr);
    }
    while (!unreachable.empty()) {
        Node* node = unreachable.back();
        // Popped before the delete, because a dying node lets go of its children and that can
        // queue more nodes here.
        unreachable.pop_back();
        node->life->queuedForFreeing = false;
        if (node->life->handles == 0)
            delete node;
    }
}

} // namespace flonk
