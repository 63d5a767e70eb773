#pragma once

#include "engine/ui/Canvas.h"

namespace flonk {

// Says, over the board, why the items are about to be shuffled.
class ShuffleBanner : public Canvas {
public:
    ShuffleBanner();

    void OnShown() override;

private:
    Ref<Widget> banner;
};

} // namespace flonk
