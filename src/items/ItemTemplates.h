#pragma once

#include <span>
#include <string>

#include "engine/scene/Templates.h"
#include "items/ItemPortrait.h"

namespace flonk {

// The places where a kind is left out on purpose. A kind registered without any of them is met wherever kinds are:
// the item themes, the goals, the language tables, the editor, the level preview, the soak and the mixed levels, and
// KindRecipeTest fails, naming the place, for each one that lacks it.
namespace kindOmits {
constexpr unsigned themes = 1 << 0;  // the themes do not give its template: the board takes it from elsewhere
constexpr unsigned name = 1 << 1;    // it has no name to show, so it is no goal either
constexpr unsigned goal = 1 << 2;    // no level asks for it
constexpr unsigned editor = 1 << 3;  // the editor does not place it by itself
constexpr unsigned feature = 1 << 8; // the editor offers it from the start: no feature opens it
constexpr unsigned soak = 1 << 4;    // no random level holds it
constexpr unsigned mixed = 1 << 5;   // neither mixed level holds it
constexpr unsigned icon = 1 << 6;    // it has no icon: it is only ever drawn by the piece that it belongs to
constexpr unsigned pellet = 1 << 7;  // it is only a picture that other pieces fire: it has no template at all
} // namespace kindOmits

struct KindOmits {
    unsigned places = 0;
};

struct RegisteredItemKind {
    std::string flavor;
    unsigned omits = 0;
};

// The kinds in the order of their registration.
std::span<const RegisteredItemKind> RegisteredItemKinds();
void RecordItemKind(const std::string& flavor, unsigned omits);

// Makes a kind known to the game under the template name "item." and its flavour; the themes name that template, and
// its icon "items/" and its flavour, once the kind has its keys in the item vocabulary and in the theme files
// (docs/architecture.md, "Adding things"). The arguments go to the kind's constructor.
template <class Kind, class... Args>
void RegisterItemKind(const std::string& flavor, KindOmits omits, Args... args) {
    RecordItemKind(flavor, omits.places);
    Templates::Register<Kind>("item." + flavor, args...);
    if constexpr (requires { Kind::GetPortrait(flavor); })
        ItemPortrait::Register(flavor, Kind::GetPortrait);
    else if constexpr (requires { Kind::GetPortrait(flavor, flavor); })
        ItemPortrait::Register(flavor, [flavor](const std::string& extra) { return Kind::GetPortrait(flavor, extra); });
}

template <class Kind, class... Args>
void RegisterItemKind(const std::string& flavor, Args... args) {
    RegisterItemKind<Kind>(flavor, KindOmits{}, args...);
}

// Registers every kind of item.
void RegisterItemTemplates();

} // namespace flonk
