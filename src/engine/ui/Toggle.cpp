/*
 * Draws an on-off switch whose state flips at once while its knob follows: SetOn changes the flag,
 * OnFrame moves knobPlace towards it, and Paint takes both the knob's position and the track's
 * colour from knobPlace.
 */
#include "engine/ui/Toggle.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"

namespace flonk {
namespace {

constexpr Vec2 trackSize{72, 40};
constexpr float gap = 14;
constexpr float slideSeconds = 0.12f;

} // namespace

Toggle::Toggle(ControlColors colors) : colors(colors) {
    // The padding of 72 + 14 = 86 keeps the row of children clear of the track.
    SetLayout({.kind = Layout::Kind::Row, .gap = gap, .padding = {trackSize.x + gap, 0, 0, 0}, .align = anchor::left});
    EditSizing().min = trackSize + Vec2{0, 8};
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value)
        changed.Notify(value);
}

void Toggle::OnFrame() {
    knobPlace = MoveTowards(knobPlace, on ? 1.0f : 0.0f, Time::RealDelta() / slideSeconds);
}

void Toggle::Render(Painter& painter) {
    painter.Fade(IsInteractable() ? 1 : colors.disabledOpacity);
    Control::Render(painter);
}

void Toggle::Paint(Painter& painter) {
    const float radius = trackSize.y / 2;
    const Rect track = Rect::Around(Bounds().At(anchor::left) + Vec2{trackSize.x / 2, 0}, trackSize);
    painter.FillRounded(track, radius, Lerp(colors.well, colors.accent, knobPlace));
    painter.StrokeRounded(track, radius, 1.5f, colors.ink.WithAlpha(0.2f));

    const float x = Lerp(track.min.x + radius, track.max.x - radius, EaseInOut(knobPlace));
    // The knob is 40 - 8 = 32 wide, which leaves a rim of 4 around it at either end.
    const Rect knob = Rect::Around({x, track.Center().y}, Vec2(trackSize.y - 8));
    painter.FillSoft(knob.Moved({0, -2}), knob.Width() / 2, 3, Color::Black().WithAlpha(0.3f));
    painter.FillRounded(knob, knob.Width() / 2, colors.ink);
}

} // namespace flonk
