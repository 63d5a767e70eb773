#include "foundation/components/SpriteHueCycler.h"

#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace flonk {

void SpriteHueCycler::OnCreate() {
    spriteRenderer = Parent().As<SpriteRenderer>();
    image = Parent().As<Image>();
    if (!spriteRenderer && !image)
        Log("SpriteHueCycler needs a SpriteRenderer or an Image");
}

void SpriteHueCycler::OnStart() {
    hueAnimHSVColor = HSVColor(spriteRenderer ? spriteRenderer->color : image ? image->GetColor() : Color::White());
    hueAnimValue = RoundToInt(hueAnimHSVColor.h * 360);
}

void SpriteHueCycler::OnFixedStep() {
    if (!Time::IsReached(hueAnimTime))
        return;
    hueAnimTime = Time::Now() + hueAnimDeltaTime;

    if (IsExcluded(hueAnimValue + hueAnimDeltaValue))
        hueAnimDeltaValue = -hueAnimDeltaValue;
    hueAnimValue += hueAnimDeltaValue;
    if (hueAnimDeltaValue > 0)
        hueAnimValue %= 360;
    else if (hueAnimValue <= 0)
        hueAnimValue = 360;

    hueAnimHSVColor.h = hueAnimValue / 360.0f;
    if (spriteRenderer)
        spriteRenderer->color = hueAnimHSVColor.ToColor();
    else if (image)
        image->SetColor(hueAnimHSVColor.ToColor());
}

bool SpriteHueCycler::IsExcluded(int hue) const {
    const int min = hueExclRangeMin;
    const int max = hueExclRangeMax;
    if (min < 0 || max < 0 || min == max)
        return false;
    return min < max ? min <= hue && hue <= max : hue < max || hue > min;
}

} // namespace flonk
