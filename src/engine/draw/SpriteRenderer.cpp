/*
 * Draws a node's sprite around its pivot, stretched where a size is set.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"

namespace flonk {

Rect SpriteRenderer::Bounds() const {
    if (!sprite)
        return {};
    const Vec2 extent = size.value_or(sprite.WorldSize());
    // A 2 by 1 picture with pivot (0.5, 0) covers x from -1 to 1 and y from 0 to 1.
    const Vec2 corner = -extent * sprite.GetPicture()->pivot;
    return {corner, corner + extent};
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!enabled || !sprite)
        return;
    painter.SetAdditive(additive);
    // Mirrors about the node's origin, so the pivot stays put.
    painter.Concat(Affine::From({}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}));
    painter.DrawSliced(sprite, Bounds(), color, sprite.WorldSize().x / sprite.CanvasSize().x);
}

} // namespace flonk
