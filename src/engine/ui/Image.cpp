/*
 * Measures and paints an image. KeepsProportions decides for both: such a picture asks for room in
 * its own proportions and is drawn whole and centred, while the other kinds leave measuring to
 * Widget and fill their bounds.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"

namespace flonk {

void Image::SetSprite(Sprite value) {
    // Only a change of size can move the layout, so swapping pictures of equal size costs no new
    // one.
    if (std::exchange(sprite, value).CanvasSize() != value.CanvasSize())
        Invalidate();
}

bool Image::KeepsProportions() const {
    return sprite && !stretches && sprite.GetPicture()->border == 0;
}

float Image::ContentWidth() {
    if (!KeepsProportions())
        return Widget::ContentWidth();
    const float height = GetSizing().fixed.y;
    const Vec2 picture = sprite.CanvasSize();
    // A picture of 200 by 100 with a fixed height of 50 asks for a width of 100.
    return height > 0 ? height * picture.x / picture.y : picture.x;
}

float Image::ContentHeight(float width) {
    if (!KeepsProportions())
        return Widget::ContentHeight(width);
    // Never asks for more than the natural width gives: that picture, with a natural width of 200,
    // is 60 high in a width of 120, but 100 high in a width of 300.
    return std::min(width, NaturalWidth()) * sprite.CanvasSize().y / sprite.CanvasSize().x;
}

void Image::PaintIn(Painter& painter, Color tint) const {
    const Rect bounds = Bounds();
    if (bounds.IsEmpty())
        return;
    if (KeepsProportions()) {
        // The smaller of the two ratios is the largest scale at which the whole picture still
        // fits.
        const Vec2 fit = bounds.Size() / sprite.CanvasSize();
        painter.DrawSprite(sprite, Rect::Around(bounds.Center(), sprite.CanvasSize() * std::min(fit.x, fit.y)), tint);
    } else if (sprite && stretches) {
        painter.DrawSprite(sprite, bounds, tint);
    } else if (sprite) {
        painter.DrawSliced(sprite, bounds, tint);
    } else if (filled && cornerRadius > 0) {
        painter.FillRounded(bounds, cornerRadius, tint);
    } else if (filled) {
        painter.FillRect(bounds, tint);
    }
}

} // namespace flonk
