#pragma once

#include <string>

#include "engine/scene/Templates.h"
#include "hub/themes/KindTraits.h"
#include "items/ItemLooks.h"
#include "items/ItemPortrait.h"

namespace flonk {

// Makes a kind known to the game under the template name "item." and its flavour; the themes name that template, and
// its icon "items/" and its flavour, once the kind has its keys in the item vocabulary and in the theme files
// (docs/architecture.md, "Adding things"). The traits are what the kind declares; its class answers whether it is a
// zap item. The arguments go to the kind's constructor. The gallery's looks of the kind are found as ItemLooks says.
template <class Kind, class... Args>
void RegisterItemKind(const std::string& flavor, KindTraits traits, Args... args) {
    if constexpr (requires { Kind::isZapItem; })
        traits.isZapItem = Kind::isZapItem;
    RecordItemKind(flavor, traits);
    Templates::Register<Kind>("item." + flavor, args...);
    if constexpr (requires { Kind::GetPortrait(flavor); })
        ItemPortrait::Register(flavor, Kind::GetPortrait);
    else if constexpr (requires { Kind::GetPortrait(flavor, flavor); })
        ItemPortrait::Register(flavor, [flavor](const std::string& extra) { return Kind::GetPortrait(flavor, extra); });
    if constexpr (requires { Kind::GetLooks(); })
        ItemLooks::Register(flavor, [](Cell) { return Kind::GetLooks(); });
    else if constexpr (requires { typename Kind::ExtraSpec; })
        ItemLooks::RegisterSettings(flavor, ItemLooks::SettingsOf<Kind>, [] {
            if constexpr (requires { Kind::lookSpan; })
                return Kind::lookSpan;
            return 1;
        }());
}

template <class Kind, class... Args>
void RegisterItemKind(const std::string& flavor, Args... args) {
    RegisterItemKind<Kind>(flavor, KindTraits{}, args...);
}

// Registers every kind of item.
void RegisterItemTemplates();

} // namespace flonk
