#pragma once

#include <string_view>
#include <vector>

namespace flonk {

// Home and the arcade must show at once: once shown, they read ahead, a little each frame, every character of the
// language and the pictures of those folders, as drawn on the canvas.
void PreloadOnceShown(const std::vector<std::string_view>& canvasFolders);

} // namespace flonk
