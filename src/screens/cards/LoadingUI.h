#pragma once

#include "engine/ui/Canvas.h"
#include "hub/ILoadingScreen.h"

namespace flonk {

class Label;

// Covers the screen with a tip while the game moves to another scene. GameManager::LoadSceneWithTip makes one.
class LoadingUI : public Canvas, public ILoadingScreen {
public:
    LoadingUI();

    // Shows a tip for the level (0 for none), and loads nothing.
    void Init(unsigned levelNumber);
    void InitAsync(const std::string& sceneName, unsigned levelNumber, float sceneTransitionWaitTime) override;

protected:
    void Paint(Painter& painter) override;

private:
    Routine LoadSceneAsync(std::string sceneName, float sceneTransitionWaitTime);

    Ref<Label> subtitleText;
    Ref<Widget> tipPanelContainer;
};

} // namespace flonk
