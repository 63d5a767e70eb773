#pragma once

#include <string>

namespace flonk::SceneHelper {

// Switches to the scene without the loading screen. An unknown name is only logged.
void LoadScene(const std::string& sceneName);

} // namespace flonk::SceneHelper
