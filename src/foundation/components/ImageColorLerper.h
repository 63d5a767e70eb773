#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// Pulses its parent image between two colours, there and back every 2 / timeScale seconds, also during a pause.
class ImageColorLerper : public Node {
public:
    explicit ImageColorLerper(Color colora = {}, Color colorb = Color::Gray(0.5f), float timeScale = 1)
        : colora(colora), colorb(colorb), timeScale(timeScale) {}

    void OnCreate() override;
    void OnFrame() override;

    Color colora;
    Color colorb;
    float timeScale;

private:
    Ref<Image> image;
};

} // namespace flonk
