#pragma once

#include <string>

#include "engine/scene/Templates.h"

namespace flonk {

// Makes a kind known to the game. The item themes already name its template, "item." and its flavour, and its icon,
// "items/" and its flavour. The arguments go to the kind's constructor.
template <class Kind, class... Args>
void RegisterItemKind(const std::string& flavor, Args... args) {
    Templates::Register<Kind>("item." + flavor, args...);
}

// Registers the kinds of this folder.
void RegisterItemTemplates();

} // namespace flonk
