/*
 * Paints a gradient over the whole view, then works out each fleck afresh from its index and the
 * clock, so no fleck needs state of its own between draws.
 */
#include "arcade/frame/MiniGameBackdrop.h"

#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"

namespace flonk {

MiniGameBackdrop::MiniGameBackdrop(const Look& look) : Drawable(layers::background, 1), look(look) {}

void MiniGameBackdrop::Draw(Painter& painter) {
    const Rect view = Camera::Main().View().Moved(-WorldPosition());
    painter.FillRect(view, look.ground);

    // Wider than the view, so that a fleck wraps from the right edge to the left out of sight.
    const Rect field = view.Grown(look.fleck.WorldSize().x);
    const auto time = static_cast<float>(Time::Now());
    for (int i = 0; i < look.fleckCount; ++i) {
        const float nearness = Lerp(0.35f, 1, Random::Noise(3 * i));
        // Dividing by the width turns units into a share of the field, which Repeat then wraps at
        // 1.
        const float across = Random::Noise(3 * i + 1) + time * look.drift * nearness / field.Width();
        const Vec2 center = field.At({Repeat(across, 1), Random::Noise(3 * i + 2)});
        const float opacity = nearness * (1 - look.twinkle * PingPong(time * nearness + i, 1));
        painter.DrawSprite(look.fleck, Rect::Around(center, look.fleck.WorldSize() * nearness),
                           Color().WithAlpha(opacity));
    }
}

} // namespace flonk
