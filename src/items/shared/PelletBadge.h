#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

// The small round badge that shows what a piece's pellets turn into. It starts hidden, in the lower right corner of
// the cell; the piece may move it.
class PelletBadge : public SpriteRenderer {
public:
    // The diameter is in cells.
    explicit PelletBadge(float diameter = 0.46f);

    // Shows the flavour's icon or else the fallback, and hides the badge when there is neither.
    void Show(const std::string& pelletFlavor, Sprite fallback = {});

    Ref<SpriteRenderer> icon;
};

} // namespace flonk
