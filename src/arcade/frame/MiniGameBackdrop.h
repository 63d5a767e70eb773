#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace flonk {

// Fills the view with a gradient and strews it with one picture: stars, clouds, drifts of snow.
class MiniGameBackdrop : public Node, public Drawable {
public:
    struct Look {
        Gradient ground;
        Sprite fleck;
        int fleckCount = 0;
        float drift = 0;   // units a second, to the right
        float twinkle = 0; // how far a fleck fades and comes back, 0 to 1
    };

    explicit MiniGameBackdrop(const Look& look);

    Drawable* AsDrawable() override { return this; }
    void Draw(Painter& painter) override;

private:
    Look look;
};

} // namespace flonk
