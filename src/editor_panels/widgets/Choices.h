#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"

namespace flonk {

// One value of a setting, with its texts in the player's language.
struct Choice {
    std::string value; // as it is stored
    std::string label;
    Sprite picture;
    float rotation = 0; // of the picture
    std::string description;
};

using Choices = std::vector<Choice>;

// The lists that several panels share.
namespace choices {

// For sides ("top") and directions ("up"), in the given order.
Choices Directions(const std::vector<std::string>& names);

// The rotation after each move: of most turning pieces, and of the line and spot bombs.
Choices QuarterTurns();
Choices BombTurns();

// A bomb's first direction, and the angle between its two. Both are in degrees, and end with -1 for random.
Choices BombOffsets();
Choices BombSpreads();

// How the choice of what a piece fires is put into words, in English.
struct PelletWording {
    std::string plainLabel; // for the empty flavour
    std::string lead;       // the start of the description; empty for no description
    std::string plainNoun = "zaps";
    bool isPlural = true;
};
Choices Pellets(const std::vector<std::string>& flavors, const PelletWording& wording);

} // namespace choices
} // namespace flonk
