#include "foundation/components/ImageSpriteCycler.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace flonk {

void ImageSpriteCycler::OnCreate() {
    image = Parent().As<Image>();
    if (!image)
        Log("ImageSpriteCycler needs an Image");
    if (cycleSprites.size() < 2)
        Log("ImageSpriteCycler needs cycleSprites");
}

void ImageSpriteCycler::OnFrame() {
    if (!Time::IsRealReached(cycleAnimTime) || !image || cycleSprites.size() < 2)
        return;
    cycleIndex = (cycleIndex + 1) % cycleSprites.size();
    image->SetSprite(cycleSprites[cycleIndex]);
    cycleAnimTime = Time::Real() + cycleAnimDeltaTime;
}

} // namespace flonk
