#pragma once

namespace flonk {

class Node;

// The four minigames, which the arcade and the chapter-key levels start by name.
void RegisterMiniGameTemplates();

void BuildArcadeScene(Node& root);

} // namespace flonk
