#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ControlColors.h"

namespace flonk {

// A window onto a column or row that is longer than itself. It follows drags, which glide on after the release, the
// wheel and its scroll bar. It asks for the size of its content, so give it a size, a maximum, or room to grow in.
class ScrollView : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Vertical, ControlColors colors = {});

    // The column or row that takes the entries.
    Ref<Widget> Content() const { return content; }

    // How far the content has moved from its start, the top or the left. Setting it ends any gliding.
    float Offset() const { return std::clamp(offset, 0.0f, MaxOffset()); }
    float MaxOffset() const;
    void SetOffset(float value);
    void GlideTo(float value);

    // The same from 0 at the start to 1 at the end.
    float Fraction() const { return InverseLerp(0, MaxOffset(), Offset()); }
    void SetFraction(float fraction) { SetOffset(fraction * MaxOffset()); }

    // The offset that brings a widget of the content as near to the middle as it can get.
    float OffsetOf(const Widget& entry) const;

    void OnFrame() override;
    void Render(Painter& painter) override;

    float pageLength = 0; // above 0, the view comes to rest on whole pages
    bool showsBar = true;
    ListenerList<> scrolledByPlayer;

protected:
    void ArrangeChildren(Layout::Children children, const Rect& bounds) override;
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerRelease() override;
    bool OnWheel(float notchesUp) override;
    bool WantsDrag(Vec2 travel) override;

private:
    int AxisIndex() const { return axis == Axis::Vertical ? 1 : 0; }
    float Along(Vec2 travel) const { return axis == Axis::Vertical ? travel.y : -travel.x; }
    float NearestPage(float value) const;
    float ThumbLength() const;
    Rect BarArea() const;
    void MoveTo(float value);
    void PaintBar(Painter& painter) const;

    Axis axis;
    ControlColors colors;
    Ref<Widget> content;
    float offset = 0;
    float offsetLastFrame = 0;
    float speed = 0;
    std::optional<float> glideTarget;
    Vec2 lastPointer;
    bool draggingBar = false;
};

} // namespace flonk
