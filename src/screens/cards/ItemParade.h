#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

// The six coloured items of the active theme in a row, with a hop that runs through them like a wave.
class ItemParade : public Widget {
public:
    ItemParade(float itemSize, float secondsBetweenWaves);

    void OnFrame() override;

private:
    void OnUpdateItemTheme();

    float secondsBetweenWaves;
};

} // namespace flonk
