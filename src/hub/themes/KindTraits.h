#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flonk {

// The places where a kind is left out on purpose. A kind registered without any of them is met wherever kinds are:
// the item themes, the goals, the language tables, the editor, the level preview, the soak and the mixed levels, and
// KindRecipeTest fails, naming the place, for each one that lacks it. A place left out is a check escaped, so the
// test also holds each kind to the places written down for it there, with the reason.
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

// What the game knows of a kind by its flavour alone, before or without making one. A kind declares these where it
// is registered (items/ItemTemplates.cpp), except what its class answers.
struct KindTraits {
    unsigned omits = 0; // the places that it stays out of on purpose (kindOmits)
    // It is made in one of a level's colours: the editor places it with one, and a preview draws its coloured body.
    bool hasColor = false;
    // In a combination its partners take it for this kind, and it scores as this kind where the zaps' score table
    // lists no pair of its own. Empty for itself.
    std::string_view combinesAs;
    // Answered by its class: a zap item, which the drops give only so many of before the board rests.
    bool isZapItem = false;
};

struct RegisteredItemKind {
    std::string flavor;
    KindTraits traits;
};

// The kinds in the order of their registration.
std::span<const RegisteredItemKind> RegisteredItemKinds();
void RecordItemKind(const std::string& flavor, const KindTraits& traits);

// What a registered kind declares; an unknown flavour has no trait at all.
const KindTraits& TraitsOf(std::string_view flavor);
// The kind that partners and the score table take this one for in a combination.
std::string CombinesAs(const std::string& flavor);
// The zap items that carry a colour, in the order of their registration: every zap item but the colour zap.
std::vector<std::string> ColoredZapItems();

} // namespace flonk
