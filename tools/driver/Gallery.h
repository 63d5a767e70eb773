#pragma once

namespace flonk {

class Node;

// A scene with one of everything in the kit, for judging a change to its look. The driver opens it with "gallery".
void BuildGallery(Node& root);

} // namespace flonk
