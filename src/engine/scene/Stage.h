#pragma once

#include <functional>
#include <string>

namespace flonk {
class Node;
}

// Knows the scenes by name and switches between them: always between frames, never inside a handler.
namespace flonk::Stage {

using Builder = std::function<void(Node& root)>;

void Register(const std::string& sceneName, Builder builder);
bool CanLoad(const std::string& sceneName);

// Switches before the next frame. The last request wins.
void Load(const std::string& sceneName);

// The same, but the present scene runs and is drawn for one more frame, so that it can show that it is loading.
void LoadInBackground(const std::string& sceneName);
bool IsLoading();

// For the frame loop.
void SwitchIfDue();
void Open(const std::string& sceneName, const Builder& builder);
void Close();

} // namespace flonk::Stage
