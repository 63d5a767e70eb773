#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace flonk {

// Lengths are in the units of the burst's parent. Each particle varies the size, the reach and the time a little.
struct BurstSpec {
    Sprite sprite;
    Color color;
    int count = 8;
    float seconds = 0.5f;
    float size = 0.25f;
    float reach = 0.8f; // how far a particle flies
    float drop = 0.3f;  // how far it has fallen by the end
    float spin = 180;   // the most that it turns
    bool additive = false;
};

// Particles that fly out from the node, shrink and fade; then it destroys itself. It draws no random numbers from
// the game and takes no steps, so it costs next to nothing when nothing is drawn.
class ParticleBurst : public Node, public Drawable {
public:
    ParticleBurst(const BurstSpec& spec, SortingLayer layer, int order = 0);

    Drawable* AsDrawable() override { return this; }
    void Draw(Painter& painter) override;

private:
    BurstSpec spec;
    double startTime;
};

} // namespace flonk
