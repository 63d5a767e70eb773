#pragma once

#include "engine/scene/Scene.h"

namespace flonk {

// The first node of the current scene that offers this interface, shown or not. Use it at once; do not keep it.
template <class Interface>
Interface* FindInScene() {
    if (!Scene::Exists())
        return nullptr;
    const auto offersIt = [](Node& node) { return dynamic_cast<Interface*>(&node) != nullptr; };
    return dynamic_cast<Interface*>(Scene::Current().Root().FindIf(offersIt).Get());
}

} // namespace flonk
