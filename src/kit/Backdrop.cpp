/*
 * Paints the vignette and then 18 faint shapes, whose places, sizes and angles follow from their
 * index and the real time alone. No state is kept between frames.
 */
#include "kit/Backdrop.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr int shapeCount = 18;
constexpr int shapeKinds = 5;
constexpr float largestShape = 230;

// Spreads the shapes evenly from 0 to 1 without drawing on the game's random numbers.
float Scatter(int index, float irrational) {
    // Counting from 1 keeps the first shape off 0 in every property. With 0.4142, index 0 gives
    // 0.4142 and index 2 gives 1.2426, which wraps to 0.2426.
    return Repeat(static_cast<float>(index + 1) * irrational, 1);
}

void PaintShape(Painter& painter, int index, const Rect& field, float time) {
    // Depth ties the looks together: a shape with more of it is larger and drifts faster along y.
    const float depth = Scatter(index, 0.4142f);
    const Vec2 drift = Vec2{Scatter(index, 0.3166f) - 0.5f, 0.4f + depth} * (time * 0.005f);
    const Vec2 place{Repeat(Scatter(index, 0.7549f) + drift.x, 1), Repeat(Scatter(index, 0.5698f) + drift.y, 1)};
    const float angle = 360 * depth + time * (index % 2 == 0 ? 2.0f : -3.0f);

    const Painter::Scope scope(painter);
    painter.Concat(Affine::From(field.At(place), angle));
    painter.DrawSprite(Sprite("kit/shape" + std::to_string(index % shapeKinds)),
                       Rect::Around({}, Vec2(Lerp(70, largestShape, depth))), Color().WithAlpha(0.04f));
}

} // namespace

Backdrop::Backdrop(Color color) : Canvas(0, layers::background) {
    Camera::Main().backgroundColor = color;
}

void Backdrop::Paint(Painter& painter) {
    const Rect window = Screen::WindowRect();
    painter.DrawSprite(Sprite("kit/vignette"), window.Grown(24));
    // The margin of 161 is about half the diagonal of the largest shape, so shapes wrap round out
    // of sight.
    for (int index = 0; index < shapeCount; ++index)
        PaintShape(painter, index, window.Grown(largestShape * 0.7f), static_cast<float>(Time::Real()));
}

} // namespace flonk
