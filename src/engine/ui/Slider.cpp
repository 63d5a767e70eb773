/*
 * Maps the pointer's place to a value and the value back to the knob's place, over the same
 * shortened travel. Drags and SetValue share one path, which rounds, clamps and then notifies only
 * if the value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/draw/Painter.h"

namespace flonk {
namespace {

constexpr float knobRadius = 17;
constexpr float trackHeight = 16;

} // namespace

Slider::Slider(float minValue, float maxValue, ControlColors colors)
    : colors(colors), minValue(minValue), maxValue(maxValue), value(minValue) {
    EditSizing().min = {120, 44};
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before)
        changed.Notify(value);
}

void Slider::SetValueSilently(float newValue) {
    // Steps count from the minimum, not from zero: with a minimum of 1 and a step of 4, 8 becomes
    // 9. The clamp comes last because rounding can overshoot the maximum.
    if (step > 0)
        newValue = minValue + std::round((newValue - minValue) / step) * step;
    value = std::clamp(newValue, minValue, maxValue);
}

void Slider::SetRange(float newMin, float newMax) {
    minValue = newMin;
    // A maximum below the minimum is raised to it, as std::clamp needs ordered limits.
    maxValue = std::max(newMin, newMax);
    SetValue(value);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    // The knob's centre stays one radius off each end, so a slider 234 wide has 200 of travel.
    const Rect travel = Bounds().Grown(-knobRadius);
    SetValue(Lerp(minValue, maxValue, InverseLerp(travel.min.x, travel.max.x, CanvasToLocal(event.canvas).x)));
}

void Slider::Paint(Painter& painter) {
    const Painter::Scope scope(painter);
    const Rect bounds = Bounds();
    const Rect travel = bounds.Grown(-knobRadius);
    const Rect track = Rect::Around(bounds.Center(), {bounds.Width(), trackHeight});
    const float x = Lerp(travel.min.x, travel.max.x, InverseLerp(minValue, maxValue, value));
    const auto shade = [&](Color color) {
        return IsInteractable() ? color : Lerp(colors.popup, color, colors.disabledOpacity);
    };
    painter.FillRounded(track, trackHeight / 2, colors.well);
    painter.FillRounded({track.min, {x, track.max.y}}, trackHeight / 2, shade(colors.accent));

    const float radius = knobRadius + (IsInteractable() && (IsHeld() || IsHovered()) ? 2 : 0);
    const Rect knob = Rect::Around({x, track.Center().y}, Vec2(2 * radius));
    painter.FillSoft(knob.Moved({0, -2}), radius, 4, Color::Black().WithAlpha(0.35f));
    painter.FillRounded(knob, radius, shade(colors.ink));
}

} // namespace flonk
