#pragma once

#include "items/Item.h"
#include "items/shared/Sides.h"

namespace flonk {

// False in the editor, and for clones and the look-ahead's items. Only an item in play leaves anything to chance, or
// makes itself known to the board.
bool IsInPlay(const Item& item);

bool IsOneOf(const Item& item, std::initializer_list<std::string_view> flavors);

// Zappable, and not already marked for a zap or for destruction.
bool IsFreeToZap(const Item& item);

// One of the level's colours that makes no match with the items placed so far.
std::string DrawSafeColor(const Item& item);
std::string DrawOtherColor(const Board& board, const std::string& color);

// The colour of the cell's item, if that is one of the level's colours; otherwise empty.
std::string GetLevelColorAt(const Board& board, Cell cell);

// How a listener answers a match: through the board, so that the zap scores and sounds like any other.
void ZapOwnSpot(Item& item, VoidDelegate done);
void ZapOwnSpotIfBeside(Item& item, Cell matched, std::string_view kindName, VoidDelegate done);

// Mirrors a picture half of the time and turns it between two angles, so that no two pieces lie alike.
void Scatter(SpriteRenderer& picture, float minDegrees = 0, float maxDegrees = 359);

// Gives a clone's picture the sprite, tint, flip, turn and visibility of the original's.
void CopyLook(const SpriteRenderer& from, SpriteRenderer& to);

// The rotation that turns a picture, drawn facing up, toward a side.
constexpr float RotationToward(Side side) {
    return -90.0f * static_cast<int>(side);
}

} // namespace flonk
