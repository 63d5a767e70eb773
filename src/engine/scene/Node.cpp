/*
 * Keeps the tree of nodes: who is whose child, which nodes are shown, where they stand and when
 * they end. Children are held by counted handles, while the parent is a plain pointer. A change of
 * parent or activity ends in RefreshShown, which settles the whole branch before running
 * callbacks. Destruction marks the lifeline dead at once, but the memory goes later, when no
 * handle is left. Moves made in a fixed step are remembered so that drawing can blend between
 * steps.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/base/Guarded.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace flonk {
namespace {

std::uint64_t lastSerial = 0;

} // namespace

// Called when the last handle is gone. A node that still exists is queued once to be freed after
// the frame; if it is already gone, only the lifeline is left to delete.
void Lifeline::OnUnreachable() {
    if (!node)
        delete this;
    else if (!std::exchange(queuedForFreeing, true))
        Scene::Current().FreeAfterFrame(*node);
}

void Lifeline::ThrowEmpty() {
    throw std::logic_error("used an empty handle");
}

Node::Node() : scene(&Scene::Current()) {
    life = new Lifeline{.node = this, .serial = ++lastSerial};
    scene->Enrol(*this);
    SkipInterpolation();
}

Node::~Node() {
    for (const Ref<Node>& child : children)
        if (child.IsReadable())
            child->parent = nullptr;
    scene->Forget(*this);

    // The fields go after this body and may hold the last handle, which then takes the lifeline with it.
    const Handle last(life);
    life->node = nullptr;
    life->alive = false;
}

void Node::Adopt(Node& child, std::string childName, bool startActive, Steps overridden) {
    child.name = std::move(childName);
    child.steps = overridden;
    child.active = child.active && startActive;
    child.parent = this;
    children.push_back(&child);
    scene->AddToSteps(child);
    OnChildrenChanged();

    child.RefreshShown();
    if (startActive)
        child.EnsureCreated();
    // A parent that is already destroyed will not walk its children again, so the newcomer is
    // destroyed here.
    if (IsDestroyed())
        child.Destroy();
}

void Node::EnsureCreated() {
    // The flag is set before the call, so OnCreate cannot run twice even if it leads back here.
    if (!std::exchange(created, true))
        Guarded(name, [this] { OnCreate(); });
}

void Node::Destroy() {
    if (std::exchange(destroying, true))
        return;
    // Detach removes the parent's handle, which may be the last one.
    const Ref<Node> self = this;
    active = false;
    RefreshShown();
    if (parent) {
        // Detach leaves the parent pointer set, and this handle keeps the former parent in memory
        // behind it.
        parentAfterDestroy = Handle(parent->life);
        Detach();
    }
    DestroyTree();
}

void Node::DestroyTree() {
    destroying = true;
    active = false;
    if (created)
        Guarded(name, [this] { OnDestroy(); });
    // Only after OnDestroy, which can thus still use handles to this node.
    life->alive = false;
    scene->NoteDestroyed(*this);
    // OnDestroy may have moved or destroyed a child in the meantime; such a child is left out.
    for (const Ref<Node>& child : Children())
        if (!child->destroying && child->parent == this)
            child->DestroyTree();
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children())
        child->Destroy();
}

void Node::Detach() {
    std::erase(parent->children, this);
    parent->OnChildrenChanged();
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    if (!newParent.IsReadable())
        newParent = &scene->Root();
    if (destroying || newParent == parent || newParent->IsInside(*this))
        return;

    const Affine before = ToWorld();
    const float rotationBefore = WorldRotation();
    // Joining the new list before leaving the old one keeps a handle to this node throughout.
    newParent->children.push_back(this);
    if (parent)
        Detach();
    parent = newParent.Get();
    parent->OnChildrenChanged();

    if (keep == Keep::WorldPlace) {
        // With a world scale of 2 before and 8 after, the local scale is multiplied by 0.25. A
        // zero scale cannot be divided by, so the local scale then stays as it is.
        const Vec2 scaleAfter = ToWorld().Scale();
        if (scaleAfter.x > 0 && scaleAfter.y > 0)
            place.scale *= before.Scale() / scaleAfter;
        SetWorldRotation(rotationBefore);
        SetWorldPosition(before.origin);
    }
    SkipInterpolation();
    RefreshShown();
    if (!newParent)
        Destroy();
}

int Node::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent || destroying)
        return;
    auto& siblings = parent->children;
    const Ref<Node> self = this;
    std::erase(siblings, self);
    // This node is already out of the list, so of four children three remain, and an index of 9
    // becomes 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), self);
    parent->OnChildrenChanged();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Node> Node::Find(std::string_view wanted) const {
    return FindIf([&](const Node& node) { return node.name == wanted; });
}

Ref<Node> Node::FindIf(const std::function<bool(Node&)>& test) const {
    // Depth first: a child's whole branch is searched before its next sibling. The node itself is
    // not tested.
    for (const Ref<Node>& child : children) {
        if (test(*child))
            return child;
        if (Ref<Node> found = child->FindIf(test))
            return found;
    }
    return {};
}

void Node::SetActive(bool on) {
    if (on == active || destroying)
        return;
    active = on;
    if (parent)
        parent->OnChildrenChanged();
    RefreshShown();
}

// The whole branch changes before anyone is told, so that a callback sees the tree as it now is.
void Node::RefreshShown() {
    std::vector<Ref<Node>> changed;
    SpreadShown(parent ? parent->shown : this == &scene->Root(), changed);
    for (const Ref<Node>& node : changed)
        node->AnnounceShown();
}

void Node::SpreadShown(bool parentShown, std::vector<Ref<Node>>& changed) {
    // From above, the nodes below depend only on this node's shown flag, so an unchanged one ends
    // the walk.
    if (shown == (parentShown && active))
        return;
    shown = !shown;
    changed.push_back(this);
    for (const Ref<Node>& child : children)
        child->SpreadShown(shown, changed);
}

void Node::AnnounceShown() {
    if (shown)
        EnsureCreated();
    // A callback may switch a node again before its turn comes; the inner refresh has then
    // announced the final state, and this one stays quiet.
    if (announcedShown == shown)
        return;
    announcedShown = shown;
    if (shown && steps.start && !started)
        scene->QueueStart(*this);
    Guarded(name, [this] { shown ? OnShown() : OnHidden(); });
}

// Keeps the place from before the first move of a fixed step; further moves in that step leave it
// alone. A move outside a step turns blending off.
void Node::BeforeMove() {
    if (!FrameClock::IsInFixedStep()) {
        movedInStep = 0;
    } else if (movedInStep != FrameClock::StepCount()) {
        movedInStep = FrameClock::StepCount();
        placeBeforeStep = place;
    }
}

void Node::SetPosition(Vec2 position) {
    if (position == place.position)
        return;
    BeforeMove();
    place.position = position;
}

void Node::SetRotation(float degrees) {
    if (degrees == place.rotation)
        return;
    BeforeMove();
    place.rotation = degrees;
}

void Node::SetScale(Vec2 scale) {
    if (scale == place.scale)
        return;
    BeforeMove();
    place.scale = scale;
}

void Node::SkipInterpolation() {
    jumpedInStep = FrameClock::StepCount();
}

float Node::WorldRotation() const {
    return place.rotation + (parent && !ownSpace ? parent->WorldRotation() : 0);
}

void Node::SetWorldPosition(Vec2 position) {
    SetPosition((parent && !ownSpace ? parent->ToWorld().Inverse().Apply(position) : position) - Origin());
}

void Node::SetWorldRotation(float degrees) {
    SetRotation(degrees - (parent && !ownSpace ? parent->WorldRotation() : 0));
}

Affine Node::ToParent() const {
    const Vec2 origin = Origin(); // first, since laying a widget out may scale it
    return Affine::From(origin + place.position, place.rotation, place.scale);
}

Affine Node::ToWorld() const {
    return parent && !ownSpace ? parent->ToWorld() * ToParent() : ToParent();
}

Affine Node::DrawnToParent() const {
    Place drawn = place;
    if (movedInStep == FrameClock::StepCount() && movedInStep != jumpedInStep) {
        const float t = FrameClock::StepFraction();
        drawn.position = Lerp(placeBeforeStep.position, place.position, t);
        // The blend takes the shorter way round: from 350 to 10 degrees with t at 0.25 it gives 10
        // - 20 * 0.75 = -5, which is 355.
        drawn.rotation -= DeltaAngle(placeBeforeStep.rotation, place.rotation) * (1 - t);
        drawn.scale = Lerp(placeBeforeStep.scale, place.scale, t);
    }
    // The pose enters only here, so it changes the picture but not ToWorld.
    return Affine::From(Origin() + drawn.position + pose.offset, drawn.rotation + pose.rotation,
                        drawn.scale * pose.scale);
}

void Node::CallAfter(std::string_view callName, double seconds, VoidDelegate call) {
    CallEvery(callName, seconds, 0, std::move(call));
}

void Node::CallEvery(std::string_view callName, double firstSeconds, double interval, VoidDelegate call) {
    scene->GetScheduler().Schedule(*this, callName, firstSeconds, interval, std::move(call));
}

void Node::CancelCalls(std::string_view callName) {
    scene->GetScheduler().Cancel(*this, callName);
}

void Node::CancelAllCalls() {
    scene->GetScheduler().CancelAll(*this);
}

bool Node::HasPendingCall(std::string_view callName) const {
    return !IsDestroyed() && scene->GetScheduler().IsPending(*this, callName);
}

RoutineId Node::StartRoutine(Routine routine) {
    return scene->GetScheduler().Start(*this, std::move(routine));
}

void Node::StopRoutine(RoutineId id) {
    scene->GetScheduler().Stop(id);
}

void Node::StopAllRoutines() {
    scene->GetScheduler().StopAll(*this);
}

} // namespace flonk
