/*
 * Builds the burst of light and particles shown when an item is zapped. Shatter reads the item's
 * colour and position once, then spawns a flash and two particle bursts as children of the board,
 * so they need nothing more from the item. Durations are divided by the game speed, to keep up
 * with a faster game.
 */
#include "items/shared/ZapEffects.h"

#include "board/Board.h"
#include "engine/draw/Painter.h"
#include "engine/draw/ParticleBurst.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/Item.h"

namespace flonk::ZapEffects {
namespace {

constexpr Color colorlessTint = Color::Hex(0xd9dcff);

// A glow that dies quickly, inside a ring that spreads and thins out.
class Flash : public Node, public Drawable {
public:
    Flash(Color color, float radius, float seconds)
        : Drawable(layers::effects), color(color), radius(radius), seconds(seconds) {
        // The flash removes itself when its time is up; nobody else keeps hold of it.
        CallAfter("Vanish", seconds, [this] { Destroy(); });
    }

    Drawable* AsDrawable() override { return this; }

    void Draw(Painter& painter) override {
        const float t = Clamp01(static_cast<float>(Time::Now() - startTime) / seconds);
        // For a radius of 0.72 the ring widens from about 0.5 to 1.44 cells, quickly at first.
        const float spread = 2 * radius * Lerp(0.35f, 1, EaseOut(t));
        // Falls from 1 to 0 and drives the size of the white core and the strength of both glows,
        // while the ring fades evenly with t.
        const float heat = EaseIn(1 - t);

        const Painter::Scope scope(painter);
        painter.SetAdditive(true);
        // This is the largest light: 1.3 times the full spread of 2 radii gives the 2.6 in
        // largestLight, so the two must change together.
        DrawLight(painter, "items/particle/glow", 1.3f * spread, color.WithAlpha(0.8f * heat));
        DrawLight(painter, "items/particle/glow", 1.2f * heat, Color::White().WithAlpha(heat));
        DrawLight(painter, "items/particle/ring", spread, Lerp(color, Color::White(), heat).WithAlpha(1 - t));
    }

private:
    static void DrawLight(Painter& painter, std::string_view sprite, float size, Color tint) {
        painter.DrawSprite(Sprite(sprite), Rect::Around({0, 0}, Vec2(size)), tint);
    }

    Color color;
    float radius;
    float seconds;
    double startTime = Time::Now();
};

Color TintOf(const Item& item) {
    return item.GetColor().empty() ? colorlessTint : ItemThemeManager::GetColorClassFromString(item.GetColor());
}

float AtGameSpeed(float seconds) {
    // At speed 2, a flash of 0.32 seconds lasts 0.16.
    return seconds / GameManager::GetSpeed();
}

template <class Effect, class... Args>
void Spawn(const Item& item, Args&&... args) {
    // The board is the parent, not the item, which may be destroyed before the effect has run out.
    const Ref<Node> effect = item.board->Add<Effect>("zapEffect", std::forward<Args>(args)...);
    effect->SetPosition(item.WorldPosition());
    effect->SkipInterpolation();
}

} // namespace

void Shatter(const Item& item) {
    const BurstSpec shards{.sprite = Sprite("items/particle/shard"),
                           .color = Lerp(TintOf(item), Color::White(), 0.15f),
                           .count = 8,
                           .seconds = AtGameSpeed(0.55f),
                           .size = 0.4f,
                           .reach = 1.2f,
                           .drop = 0.55f,
                           .spin = 400};
    const BurstSpec sparks{.sprite = Sprite("items/particle/spark"),
                           .color = Color::White(),
                           .count = 4,
                           .seconds = AtGameSpeed(0.45f),
                           .size = 0.42f,
                           .reach = 0.7f,
                           .drop = 0,
                           .spin = 90,
                           .additive = true};
    // The flash is the shortest of the three, so the shards and sparks are still flying when it
    // has gone.
    Spawn<Flash>(item, TintOf(item), flashRadius, AtGameSpeed(0.32f));
    Spawn<ParticleBurst>(item, shards, layers::effects, 1);
    Spawn<ParticleBurst>(item, sparks, layers::effects, 2);
}

} // namespace flonk::ZapEffects
