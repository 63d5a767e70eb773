#include "foundation/components/ImageColorLerper.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace flonk {

void ImageColorLerper::OnCreate() {
    image = Parent().As<Image>();
    if (!image)
        Log("ImageColorLerper needs an Image");
}

void ImageColorLerper::OnFrame() {
    if (image)
        image->SetColor(Lerp(colora, colorb, PingPong(static_cast<float>(Time::Real() * timeScale), 1)));
}

} // namespace flonk
