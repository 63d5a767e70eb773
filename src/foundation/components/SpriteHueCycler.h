#pragma once

#include "engine/scene/Node.h"
#include "foundation/utils/HSVColor.h"

namespace flonk {

class Image;
class SpriteRenderer;

// Walks the hue of its parent sprite or image round the colour circle, in whole degrees.
class SpriteHueCycler : public Node {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    int hueAnimDeltaValue = -1;
    float hueAnimDeltaTime = 0.2f;

    // The walk turns back at these hues. A minimum above the maximum means a range across red.
    int hueExclRangeMin = -1;
    int hueExclRangeMax = -1;

private:
    bool IsExcluded(int hue) const;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;
    double hueAnimTime = 0;
    int hueAnimValue = 0;
    HSVColor hueAnimHSVColor;
};

} // namespace flonk
