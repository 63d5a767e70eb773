#pragma once

namespace flonk {

class Node;

// Plays the animation "Chuff" on a node: the short pop with which ticks, keys, prizes and kudos arrive.
void Chuff(Node& node);

} // namespace flonk
