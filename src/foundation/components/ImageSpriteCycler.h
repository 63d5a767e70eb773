#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// Shows the sprites on its parent image in turn, on real time.
class ImageSpriteCycler : public Node {
public:
    explicit ImageSpriteCycler(std::vector<Sprite> cycleSprites, float cycleAnimDeltaTime = 0.2f)
        : cycleAnimDeltaTime(cycleAnimDeltaTime), cycleSprites(std::move(cycleSprites)) {}

    void OnCreate() override;
    void OnFrame() override;

    float cycleAnimDeltaTime;
    std::vector<Sprite> cycleSprites;

private:
    Ref<Image> image;
    double cycleAnimTime = 0;
    std::size_t cycleIndex = 0;
};

} // namespace flonk
