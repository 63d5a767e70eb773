#pragma once

namespace flonk {

class Node;

// The scene in which a level is played: the board, and the screens that it shows.
void BuildLevelScene(Node& root);

} // namespace flonk
