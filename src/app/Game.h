#pragma once

namespace flonk {

// Tells the running engine of every object template and scene, and builds the hub. Opens no scene.
void SetUpGame();

// The same, and opens the home scene at the next frame.
void StartGame();

} // namespace flonk
