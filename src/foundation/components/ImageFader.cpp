#include "foundation/components/ImageFader.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace flonk {

void ImageFader::Init(VoidDelegate newCallback) {
    callback = std::move(newCallback);
    Parent()->SetActive(true);
}

void ImageFader::OnCreate() {
    image = Parent().As<Image>();
    if (image)
        initColor = image->GetColor();
    else
        Log("ImageFader needs an Image");
}

void ImageFader::OnShown() {
    if (!image)
        return;
    image->SetColor(initColor);
    opacityValue = initColor.a;
    if (fade.steps == 0)
        fade.steps = ImageFade().steps;
    animTime = Time::Now() + fade.delay;
    isFading = true;
}

void ImageFader::OnFrame() {
    if (!isFading || !Time::IsReached(animTime))
        return;
    animTime = Time::Now() + fade.duration / fade.steps;

    // An image that is clear already has no steps to take, and must still come to an end.
    opacityValue += (fade.fadeOut ? -initColor.a : 1) / fade.steps;
    if (fade.fadeOut ? opacityValue < 0 || initColor.a == 0 : opacityValue > 1)
        Finish();
    else
        image->SetColor(initColor.WithAlpha(opacityValue));
}

void ImageFader::Finish() {
    isFading = false;
    if (!fade.noDeactivate)
        image->SetActive(false);
    // A copy, since it may start another fade with another callback.
    VoidDelegate{callback}();
}

} // namespace flonk
