#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Canvas.h"

namespace flonk {

// What lies behind every scene: a vignette and faint drifting shapes over the camera's background colour.
class Backdrop : public Canvas {
public:
    // Sets the camera's background to this colour, which is that of the middle of the screen.
    explicit Backdrop(Color color);

protected:
    void Paint(Painter& painter) override;
};

} // namespace flonk
