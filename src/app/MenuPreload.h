#pragma once

#include <string_view>
#include <vector>

namespace flonk {

// Home, the arcade and the editor must show at once: once shown, they read ahead, a little each frame, every
// character of the language and the pictures of those folders, as drawn on the canvas and in the world.
void PreloadOnceShown(const std::vector<std::string_view>& canvasFolders,
                      const std::vector<std::string_view>& worldFolders = {});

} // namespace flonk
