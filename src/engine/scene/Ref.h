#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace flonk {

class Node;

// What the handles to one node share. It outlives the node for as long as a handle is left.
struct Lifeline {
    Node* node = nullptr; // none once the memory has gone
    std::uint64_t serial = 0;
    int handles = 0;
    bool alive = true;
    bool queuedForFreeing = false;

    void OnUnreachable();
    [[noreturn]] static void ThrowEmpty();
};

// The part of a handle that does not depend on the node's type.
class Handle {
public:
    Handle() = default;
    explicit Handle(Lifeline* life) : life(life) {
        if (life)
            ++life->handles;
    }
    Handle(const Handle& other) : Handle(other.life) {}
    Handle(Handle&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~Handle() {
        if (life && --life->handles == 0 && !life->alive)
            life->OnUnreachable();
    }

    // False for none, and for a node that has been destroyed.
    explicit operator bool() const { return life && life->alive; }

    // True for a destroyed node too, until its scene ends.
    bool IsReadable() const { return life && life->node; }

    // Handles compare by identity, destroyed or not, and sort by age.
    std::uint64_t Serial() const { return life ? life->serial : 0; }

private:
    Lifeline* life = nullptr;
};

// A counted handle to a node. It tests false once the node is destroyed, yet the node's fields stay readable
// through it for as long as the scene lasts. Going through an empty handle throws. T may be incomplete.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* node) : Handle(node ? node->GetLifeline() : nullptr), pointer(node) {}
    Ref(const Handle& owner, T* pointer) : Handle(owner), pointer(pointer) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Handle(other), pointer(other.Get()) {}

    T* Get() const { return IsReadable() ? pointer : nullptr; }

    // Skips the look at the lifeline, for walks over a tree that holds the node and frees nothing meanwhile.
    T& Unchecked() const { return *pointer; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!IsReadable())
            Lifeline::ThrowEmpty();
        return pointer;
    }

    // The same node as a subclass, or none when it is of another kind.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(*this, cast) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Serial() == other.Serial();
    }
    bool operator==(const T* node) const { return Get() == node; }
    bool operator==(std::nullptr_t) const { return !*this; }
    std::strong_ordering operator<=>(const Ref& other) const { return Serial() <=> other.Serial(); }

private:
    T* pointer = nullptr;
};

} // namespace flonk
