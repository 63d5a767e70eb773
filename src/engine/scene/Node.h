#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Drawable;
class Routine;
class Scene;

// A change to how a node and its children look that game logic never sees. Animations write it.
struct Pose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
};

enum class Keep { WorldPlace, LocalPlace };
using RoutineId = std::uint64_t;

// An object of the scene tree; pieces, widgets and screens are its subclasses. A constructor adds the node's
// children, and a small behaviour (a fader, an animator) is a child that acts on its parent. Nodes are made with
// Add, held through Ref, and ended with Destroy, after which they still take calls but do nothing of their own.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Makes a child, named after the field that will hold it, and runs its OnCreate.
    template <class T = Node, class... Args>
    Ref<T> Add(std::string childName, Args&&... args) {
        return Make<T>(std::move(childName), true, std::forward<Args>(args)...);
    }

    // Makes an inactive child, whose OnCreate waits for its first showing.
    template <class T = Node, class... Args>
    Ref<T> AddHidden(std::string childName, Args&&... args) {
        return Make<T>(std::move(childName), false, std::forward<Args>(args)...);
    }

    // Hides the node and its children at once, and ends their steps, delayed calls, routines and animations.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return !life->alive; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    // The tree.
    Ref<Node> Parent() const { return parent; }
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPlace);
    std::vector<Ref<Node>> Children() const { return children; }
    const std::vector<Ref<Node>>& ChildList() const { return children; } // only for walks that change nothing
    int ChildCount() const { return static_cast<int>(children.size()); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped; later siblings are drawn on top
    bool IsInside(const Node& ancestor) const;

    // The first descendant with this name, or of this type, hidden ones included.
    Ref<Node> Find(std::string_view wanted) const;
    template <class T>
    Ref<T> Find() const {
        return FindIf([](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        FindIf([&](Node& node) {
            if (T* match = dynamic_cast<T*>(&node))
                found.push_back(match);
            return false;
        });
        return found;
    }
    Ref<Node> FindIf(const std::function<bool(Node&)>& test) const;

    // A node is shown when it and all its ancestors are active. Hiding resets nothing.
    void SetActive(bool on);
    bool IsActive() const { return active; }
    bool IsShown() const { return shown; }

    // Pauses this node's own frame and fixed steps.
    void SetStepping(bool on) { stepping = on; }
    bool IsStepping() const { return stepping; }

    // The place in the parent's space. Changes made in a fixed step are drawn as a smooth motion.
    Vec2 Position() const { return place.position; }
    float Rotation() const { return place.rotation; }
    Vec2 Scale() const { return place.scale; }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    void Rotate(float degrees) { SetRotation(place.rotation + degrees); }

    // Call after a jump, so that it is not drawn as a motion.
    void SkipInterpolation();

    // The place in the world or, for a widget, on its canvas.
    Vec2 WorldPosition() const { return ToWorld().origin; }
    float WorldRotation() const;
    void SetWorldPosition(Vec2 position);
    void SetWorldRotation(float degrees);
    Affine ToParent() const;
    Affine ToWorld() const;

    // Fades the node together with its children.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    const Pose& GetPose() const { return pose; }
    void SetPose(const Pose& value) { pose = value; }

    // Named delayed calls use game time, never run inside this call, stack under one name, and go on while the node
    // is hidden. They end with the node, so they may capture a bare `this`; so may its routines.
    void CallAfter(std::string_view callName, double seconds, VoidDelegate call);
    void CallEvery(std::string_view callName, double firstSeconds, double interval, VoidDelegate call);
    void CancelCalls(std::string_view callName);
    void CancelAllCalls();
    bool HasPendingCall(std::string_view callName) const;

    // Runs a routine up to its first wait now, and on from there frame by frame, shown or not.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Makes a lambda that captures `this` safe to store anywhere. A held one still runs after the node is destroyed,
    // as a chain of done-callbacks must; the other kind is skipped from then on.
    template <class Function>
    auto Held(Function function) {
        return [self = Handle(life), function = std::move(function)](auto&&... args) mutable {
            if (self.IsReadable())
                function(std::forward<decltype(args)>(args)...);
        };
    }
    template <class Function>
    auto WhileAlive(Function function) {
        return [self = Handle(life), function = std::move(function)](auto&&... args) mutable {
            if (self)
                function(std::forward<decltype(args)>(args)...);
        };
    }

    // Called by the engine. The three steps run only while the node is shown; OnStart comes once, before the others.
    virtual void OnCreate() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnDestroy() {}

    // For the engine's own layers.
    Lifeline* GetLifeline() const { return life; }
    virtual Drawable* AsDrawable() { return nullptr; }
    Affine DrawnToParent() const;
    float DrawnOpacity() const { return opacity * pose.opacity; }
    bool HasOwnSpace() const { return ownSpace; }

protected:
    // The point of the parent's space from which Position() is measured.
    virtual Vec2 Origin() const { return {}; }

    // A child came, went, changed its turn among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

    // Cuts the node loose from the places of its ancestors, as a canvas is.
    void UseOwnSpace() { ownSpace = true; }

private:
    friend class Scene;

    struct Place {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    // The callbacks that a subclass overrides: the scene spends no time on the others.
    struct Steps {
        bool start = false;
        bool frame = false;
        bool fixed = false;
    };

    template <class T, class... Args>
    Ref<T> Make(std::string childName, bool startActive, Args&&... args) {
        using Inherited = void (Node::*)();
        constexpr Steps overridden{!requires {requires std::is_same_v<decltype(&T::OnStart), Inherited>;
    }
    , !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; }
    , !requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; }
    ,
};
Ref<T> child = new T(std::forward<Args>(args)...);
Adopt(*child, std::move(childName), startActive, overridden);
return child;
} // namespace flonk

void Adopt(Node& child, std::string childName, bool startActive, Steps overridden);
void Detach();
void DestroyTree();
void EnsureCreated();
void RefreshShown();
void SpreadShown(bool parentShown, std::vector<Ref<Node>>& changed);
void AnnounceShown();
void BeforeMove();

Lifeline* life;
Scene* scene;
std::size_t sceneSlot = 0;
std::string name;
Node* parent = nullptr;
Handle parentAfterDestroy; // keeps a destroyed node's place in the world readable
std::vector<Ref<Node>> children;

Place place;
Place placeBeforeStep;
std::uint64_t movedInStep = 0;
std::uint64_t jumpedInStep = 0;
Pose pose;
float opacity = 1;

Steps steps;
bool active = true;
bool shown = false;
bool announcedShown = false;
bool created = false;
bool started = false;
bool stepping = true;
bool destroying = false;
bool ownSpace = false;
}
;

} // namespace flonk
