#pragma once

#include "engine/ui/Image.h"

namespace flonk {

struct ImageFade {
    float delay = 1;
    float duration = 1;
    float steps = 5;
    bool fadeOut = true;
    bool noDeactivate = false; // leaves the image shown at the end
};

// Fades its parent image in steps, from the colour it had when the fader was added, each time the image is shown.
class ImageFader : public Node {
public:
    explicit ImageFader(ImageFade fade = {}) : fade(fade) {}

    // Shows the image, which starts the fade. The callback runs at the end of this fade and of each later one.
    void Init(VoidDelegate newCallback);

    void OnCreate() override;
    void OnShown() override;
    void OnFrame() override;

    ImageFade fade;

private:
    void Finish();

    Ref<Image> image;
    Color initColor;
    bool isFading = false;
    double animTime = 0;
    float opacityValue = 1;
    VoidDelegate callback;
};

} // namespace flonk
