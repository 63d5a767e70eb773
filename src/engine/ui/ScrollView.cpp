/*
 * Moves one content widget behind a mask by an offset that runs from 0 to MaxOffset. Drags, the
 * bar and layout go through MoveTo, which clamps the offset and shifts the content at once. The
 * wheel and a release only set glideTarget, and OnFrame then closes the distance frame by frame. A
 * press or SetOffset clears the target.
 */
#include "engine/ui/ScrollView.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"

namespace flonk {
namespace {

constexpr float barAreaWidth = 14;
constexpr float barWidth = 7;
constexpr float minThumbLength = 40;
constexpr float wheelStep = 90;
constexpr float flingSeconds = 0.25f; // a released drag carries on as far as it would have gone in this time
constexpr float glideRate = 10;

} // namespace

ScrollView::ScrollView(Axis axis, ControlColors colors) : axis(axis), colors(colors) {
    masksChildren = true;
    content = Add<Widget>("content", axis == Axis::Vertical ? Layout::Column() : Layout::Row());
    content->EditLayout().align = axis == Axis::Vertical ? anchor::top : anchor::left;
}

void ScrollView::ArrangeChildren(Layout::Children, const Rect& bounds) {
    Rect place = bounds;
    // Content shorter than the view is stretched to fill it, which leaves MaxOffset at 0. Longer
    // content keeps its top or left edge on the view's and runs out past the other end.
    if (axis == Axis::Vertical)
        place.min.y = bounds.max.y - std::max(bounds.Height(), content->HeightFor(bounds.Width()));
    else
        place.max.x = bounds.min.x + std::max(bounds.Width(), content->NaturalWidth());
    Place(*content, place);
    // The content may have shrunk, so the old offset is clamped to the new limit.
    MoveTo(offset);
}

float ScrollView::MaxOffset() const {
    // A sliver left by rounding does not count, so a view that fits exactly shows no bar and
    // refuses drags and the wheel.
    const float excess = (content->Size() - Size())[AxisIndex()];
    return excess > 0.01f ? excess : 0;
}

void ScrollView::MoveTo(float value) {
    offset = std::clamp(value, 0.0f, MaxOffset());
    content->SetPosition(axis == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
}

void ScrollView::SetOffset(float value) {
    glideTarget.reset();
    MoveTo(value);
}

void ScrollView::GlideTo(float value) {
    glideTarget = std::clamp(value, 0.0f, MaxOffset());
}

float ScrollView::OffsetOf(const Widget& entry) const {
    // An entry 100 below the middle gives 100 here, and scrolling that much further centres it.
    const Vec2 toMiddle = Bounds().Center() - CanvasToLocal(entry.CanvasBounds().Center());
    return std::clamp(Offset() + Along(toMiddle), 0.0f, MaxOffset());
}

float ScrollView::NearestPage(float value) const {
    return pageLength > 0 ? std::round(value / pageLength) * pageLength : value;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    // A running average, two fifths of it from the newest frame, so one uneven frame does not
    // decide the fling. A frame of no length would divide by zero.
    if (IsHeld() && seconds > 0)
        speed = Lerp(speed, (offset - offsetLastFrame) / seconds, 0.4f);
    offsetLastFrame = offset;
    if (!glideTarget)
        return;
    const float target = std::min(*glideTarget, MaxOffset());
    // The glide slows as it nears the target and would never quite arrive, so the last half unit
    // is a jump, and SetOffset ends the glide.
    if (std::abs(target - offset) < 0.5f)
        SetOffset(target);
    else
        MoveTo(Lerp(offset, target, 1 - std::exp(-glideRate * seconds)));
}

bool ScrollView::WantsDrag(Vec2 travel) {
    // Moving 10 across and 5 along is still enough. A view with nothing to scroll declines, which
    // leaves the drag to a control around it.
    return MaxOffset() > 0 && std::abs(travel[AxisIndex()]) >= std::abs(travel[1 - AxisIndex()]) / 2;
}

void ScrollView::OnPointerPress(const PointerEvent& event) {
    glideTarget.reset();
    speed = 0;
    lastPointer = CanvasToLocal(event.canvas);
    draggingBar = showsBar && MaxOffset() > 0 && BarArea().Contains(lastPointer);
    if (draggingBar)
        OnPointerDrag(event);
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    const Vec2 pointer = CanvasToLocal(event.canvas);
    if (draggingBar) {
        const float fromStart = -Along(pointer - Bounds().At(anchor::topLeft));
        // Puts the thumb's middle under the pointer. With a view of 400 and content of 800 the
        // thumb is 200 long, so 100 from the start gives offset 0, 200 gives 200 and 300 gives
        // 400.
        MoveTo(MaxOffset() * InverseLerp(ThumbLength() / 2, Size()[AxisIndex()] - ThumbLength() / 2, fromStart));
    } else {
        MoveTo(offset + Along(pointer - lastPointer));
    }
    lastPointer = pointer;
    scrolledByPlayer.Notify();
}

void ScrollView::OnPointerRelease() {
    float fling = draggingBar ? 0 : speed * flingSeconds;
    // A hard fling adds half a page at most: with pages of 300, a drag to 20 ends at 170 and
    // rounds to 300, the next page.
    if (pageLength > 0)
        fling = std::clamp(fling, -pageLength / 2, pageLength / 2);
    GlideTo(NearestPage(offset + fling));
}

bool ScrollView::OnWheel(float notchesUp) {
    if (MaxOffset() == 0)
        return false;
    // Counts from the pending target, so quick notches add up instead of starting again from where
    // the glide has got to.
    GlideTo(NearestPage(glideTarget.value_or(offset) - notchesUp * (pageLength > 0 ? pageLength : wheelStep)));
    scrolledByPlayer.Notify();
    return true;
}

float ScrollView::ThumbLength() const {
    const float length = Size()[AxisIndex()];
    return std::min(length, std::max(minThumbLength, length * length / (length + MaxOffset())));
}

Rect ScrollView::BarArea() const {
    Rect area = Bounds();
    if (axis == Axis::Vertical)
        area.min.x = area.max.x - barAreaWidth;
    else
        area.max.y = area.min.y + barAreaWidth;
    return area;
}

void ScrollView::Render(Painter& painter) {
    Control::Render(painter);
    if (showsBar && MaxOffset() > 0)
        PaintBar(painter);
}

void ScrollView::PaintBar(Painter& painter) const {
    const int along = AxisIndex();
    Rect track = BarArea().Grown((barWidth - barAreaWidth) / 2);
    track.min[along] += barWidth;
    track.max[along] -= barWidth;
    const float length = std::min(ThumbLength(), track.Size()[along]);
    Rect thumb = track;
    // The y axis points up, so a vertical thumb at the start needs the full distance from the
    // track's lower end.
    thumb.min[along] += (track.Size()[along] - length) * (axis == Axis::Vertical ? 1 - Fraction() : Fraction());
    thumb.max[along] = thumb.min[along] + length;
    painter.FillRounded(track, barWidth / 2, colors.well);
    painter.FillRounded(thumb, barWidth / 2, colors.ink.WithAlpha(IsHeld() ? 0.8f : 0.45f));
}

} // namespace flonk
