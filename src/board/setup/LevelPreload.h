#pragma once

#include "hub/levels/LevelData.h"

namespace flonk {

// Asks for every picture and glyph that the level can show in play to be read before its first frame: the pictures
// of each kind it holds, drops, spawns, locks or bundles, or that their settings name, and of every kind that a
// match makes; what the level's screens draw on the way (sparks, marks, powerups); and each character of the active
// language, the level's own words among them.
void PreloadLevel(const LevelData& level);

// Asks for the pictures of every kind and of every spot, as the editor's menus show them on the board.
void PreloadEveryKind();

} // namespace flonk
