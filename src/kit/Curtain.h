#pragma once

#include "engine/ui/Canvas.h"

namespace flonk {

// Opens a scene: whenever it is shown it covers everything, fades away and hides itself. It takes no taps, so it
// fades in real time: the player may have paused the game behind it.
class Curtain : public Canvas {
public:
    Curtain();

    void OnShown() override { SetOpacity(1); }
    void OnFrame() override;

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
