#pragma once

#include <array>

#include "engine/ui/Canvas.h"

namespace flonk {

class GlossButton;
class Label;
class MiniGame;
class SceneAudio;
class SettingsUI;

// The arcade: a button for each minigame that the player has unlocked, at one token a play. It hides, music and
// all, while a minigame runs.
class ArcadeUI : public Canvas {
public:
    ArcadeUI();

private:
    static constexpr int gameCount = 4;

    void BuildGameButtons(Widget& parent);
    void RefreshArcadeTokenCount();
    void MinigameButtonPressed(int number);
    void TransitionToHomeScene();

    Ref<Label> arcadeTokenCountText;
    Ref<SettingsUI> settingsCanvas;
    Ref<SceneAudio> audio;
    std::array<Ref<MiniGame>, gameCount> miniGames; // each made at its first play
};

} // namespace flonk
