#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace flonk {

// A frame around a spot or a top drop. One kind breathes for as long as it is shown; the other fades away by itself.
class CellFrame : public SpriteRenderer {
public:
    enum class Use { Selection, Highlight };

    explicit CellFrame(Use use);

    void ShowOnSpot(Vec2 place) { Show(place, {1, 1}); }
    void ShowOnDrop(Vec2 place) { Show(place - Vec2{0, 0.25f}, {1, 0.5f}); }

    void OnFrame() override;

private:
    void Show(Vec2 center, Vec2 framedSize);

    Use use;
    double shownTime = 0;
};

} // namespace flonk
