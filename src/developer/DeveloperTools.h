#pragma once

#include "engine/scene/Ref.h"

namespace flonk {

class Board;
class EditBoard;

// Each of these adds a small "dev" button to its scene when the game runs with --developer, and otherwise nothing.
namespace DeveloperTools {

inline constexpr char sceneName[] = "DeveloperScene";

void AddToHome(Node& root);
void AddToLevel(Node& root, Ref<Board> board);
void AddToEditor(Node& root, Ref<EditBoard> editBoard);

} // namespace DeveloperTools
} // namespace flonk
