#pragma once

#include "board/Cell.h"
#include "engine/scene/Node.h"

// Small effects that spots, emitters, portals and shifters share.
namespace flonk {

class Board;

// Adds a cover of one cell, inside which items are not drawn.
Ref<Node> AddItemMask(Node& parent, std::string name);

// True off the board and on blockers, where a cover can hide no item that is in play.
bool IsOutOfPlay(const Board& board, Cell cell);

// A far point in a random corner, and one fixed step of the flight there.
Vec2 PickExplodeTarget();
void FlyTowardExplodeTarget(Node& node, Vec2 target);

} // namespace flonk
