#pragma once

#include <string>

namespace flonk {

// What the hub asks of the loading screen: a node of the current scene or, failing that, one made from the template.
class ILoadingScreen {
public:
    static constexpr char templateName[] = "LoadingUI";

    // Shows a tip for the level (0 for none), and switches to the scene once that many seconds have passed.
    virtual void InitAsync(const std::string& sceneName, unsigned levelNumber, float sceneTransitionWaitTime) = 0;

protected:
    ~ILoadingScreen() = default;
};

} // namespace flonk
