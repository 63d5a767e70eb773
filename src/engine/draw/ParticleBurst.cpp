/*
 * Draws a burst from its age alone: nothing about single particles is stored, as Draw works them
 * out anew each time from noise seeded by the node's serial. A delayed call destroys the node when
 * its time is up.
 */
#include "engine/draw/ParticleBurst.h"

#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"

namespace flonk {

ParticleBurst::ParticleBurst(const BurstSpec& spec, SortingLayer layer, int order)
    : Drawable(layer, order), spec(spec), startTime(Time::Now()) {
    CallAfter("End", spec.seconds, [this] { Destroy(); });
}

void ParticleBurst::Draw(Painter& painter) {
    const float age = static_cast<float>(Time::Now() - startTime) / spec.seconds;
    std::uint64_t key = GetLifeline()->serial << 16;
    const auto between = [&](float low, float high) { return Lerp(low, high, Random::Noise(key++)); };

    painter.SetAdditive(spec.additive);
    for (int i = 0; i < spec.count; ++i) {
        // Halfway through the burst, a particle that lives for 0.65 of it has t = 0.77.
        const float t = age / between(0.65f, 1);
        const Vec2 heading = Direction((i + between(0, 0.9f)) * 360 / spec.count);
        const float reach = spec.reach * between(0.55f, 1);
        const float size = spec.size * between(0.6f, 1.1f);
        const float turn = spec.spin * between(-1, 1);
        // The five noise values are taken before this skip, so that the particles after an ended
        // one keep theirs.
        if (t >= 1)
            continue;

        const Painter::Scope scope(painter);
        painter.Concat(
            Affine::From(heading * reach * EaseOut(t) - Vec2{0, spec.drop * t * t}, turn * t, Vec2(1 - 0.7f * t * t)));
        painter.Fade(1 - t * t * t);
        painter.DrawSprite(spec.sprite, Rect::Around({}, Vec2(size)), spec.color);
    }
}

} // namespace flonk
