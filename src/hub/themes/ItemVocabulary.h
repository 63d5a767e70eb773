#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace flonk {

// The colours that can be played. "white", "gray" and "black" are only ever shown.
inline const std::array<std::string, 6> playableColors{"red", "orange", "yellow", "green", "blue", "purple"};

bool IsPlayableColor(std::string_view name);

// One kind of item: its flavour, the keys under which a theme gives its template and its picture, and its English
// name. A kind may lack any of the last three.
struct ItemKind {
    std::string_view flavor;
    std::string_view templateField;
    std::string_view spriteField;
    std::string_view displayName;
    std::string_view irregularPlural;
};

std::span<const ItemKind> ItemKinds();
const ItemKind* FindItemKind(std::string_view flavor);

} // namespace flonk
