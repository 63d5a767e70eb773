#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Ref.h"

namespace flonk {

// A callback that knows its owner: {this, &Gun::OnPostMove} or {this, [this] { ... }}. It is skipped once an owner
// that is a node has been destroyed; any other owner must remove it. The same owner and method make equal listeners.
template <class... Args>
class Listener {
public:
    template <class Owner, class Function>
    Listener(Owner* owner, Function function) : owner(owner) {
        if constexpr (requires { owner->GetLifeline(); }) {
            life = Handle(owner->GetLifeline());
            ownedByNode = true;
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof method);
            std::memcpy(method.data(), &function, sizeof function);
            callback = [owner, function](Args... args) { (owner->*function)(args...); };
        } else {
            callback = std::move(function);
        }
    }

    template <class Owner, class Function>
    Listener(const Ref<Owner>& owner, Function function) : Listener(&*owner, std::move(function)) {}

    bool IsAlive() const { return !ownedByNode || life; }
    bool HasSameOwner(const Listener& other) const {
        return ownedByNode ? life.Serial() == other.life.Serial() : owner == other.owner;
    }
    bool operator==(const Listener& other) const { return HasSameOwner(other) && method == other.method; }

    void operator()(Args... args) const {
        if (IsAlive())
            callback(args...);
    }

private:
    const void* owner;
    Handle life;
    bool ownedByNode = false;
    std::array<char, 16> method{};
    Callback<Args...> callback;
};

// Listeners run in the order of subscription, on a copy of the list, so they may change it. Duplicates are allowed.
template <class... Args>
class ListenerList {
public:
    void Add(Listener<Args...> listener) {
        std::erase_if(listeners, [](const auto& old) { return !old.IsAlive(); });
        listeners.push_back(std::move(listener));
    }

    // Removes the latest equal subscription.
    void Remove(const Listener<Args...>& listener) {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend())
            listeners.erase(std::next(found).base());
    }

    template <class Owner>
    void RemoveAllOf(Owner* owner) {
        const Listener<Args...> probe(owner, nullptr);
        std::erase_if(listeners, [&](const auto& listener) { return listener.HasSameOwner(probe); });
    }

    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    void Notify(Args... args) const {
        for (const auto& listener : Copy())
            listener(args...);
    }

    // For callers that must wait for each listener in turn.
    std::vector<Listener<Args...>> Copy() const { return listeners; }

private:
    std::vector<Listener<Args...>> listeners;
};

} // namespace flonk
