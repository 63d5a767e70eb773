#pragma once

#include "engine/ui/Canvas.h"

namespace flonk {

class ImageFader;

// Opens a scene: whenever it is shown it covers everything, fades away and hides itself. It takes no taps.
class Curtain : public Canvas {
public:
    Curtain();

    void OnShown() override;

private:
    Ref<ImageFader> fader;
};

} // namespace flonk
