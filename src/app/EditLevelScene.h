#pragma once

namespace flonk {

class Node;

// The level editor, on the level that the hub has been told to edit.
void BuildEditLevelScene(Node& root);

} // namespace flonk
