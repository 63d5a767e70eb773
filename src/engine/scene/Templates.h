#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace flonk {

// A recipe for a node with all its children, which data files and lower layers can ask for by name.
struct ObjectTemplate {
    std::string name;
    std::function<Ref<Node>(Node& parent)> make;

    // None when the template makes something other than a T.
    template <class T = Node>
    Ref<T> Create(Node& parent) const {
        return make(parent).template As<T>();
    }
};

namespace Templates {

void Register(ObjectTemplate objectTemplate);

// Registers a template that makes a T from copies of these arguments.
template <class T, class... Args>
void Register(std::string name, Args... args) {
    Register({name, [=](Node& parent) -> Ref<Node> { return parent.Add<T>(name, args...); }});
}

// None for an unknown name. The template stays valid until the engine shuts down.
const ObjectTemplate* Find(std::string_view name);

} // namespace Templates
} // namespace flonk
