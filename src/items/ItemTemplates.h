#pragma once

#include <string>

#include "engine/scene/Templates.h"
#include "items/ItemPortrait.h"

namespace flonk {

// Makes a kind known to the game. The item themes already name its template, "item." and its flavour, and its icon,
// "items/" and its flavour. The arguments go to the kind's constructor.
template <class Kind, class... Args>
void RegisterItemKind(const std::string& flavor, Args... args) {
    Templates::Register<Kind>("item." + flavor, args...);
    if constexpr (requires { Kind::GetPortrait(flavor); })
        ItemPortrait::Register(flavor, Kind::GetPortrait);
    else if constexpr (requires { Kind::GetPortrait(flavor, flavor); })
        ItemPortrait::Register(flavor, [flavor](const std::string& extra) { return Kind::GetPortrait(flavor, extra); });
}

// Registers every kind of item.
void RegisterItemTemplates();

} // namespace flonk
