#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ControlColors.h"

namespace flonk {

// A knob on a horizontal track, which picks a value from a range.
class Slider : public Control {
public:
    explicit Slider(float minValue = 0, float maxValue = 1, ControlColors colors = {});

    float Value() const { return value; }
    void SetValue(float newValue); // notifies of a change, as a drag does
    void SetValueSilently(float newValue);
    void SetRange(float newMin, float newMax);

    float step = 0; // above 0, values are whole steps from the minimum
    ListenerList<float> changed;

protected:
    void Paint(Painter& painter) override;
    void OnPointerPress(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
    bool WantsDrag(Vec2) override { return true; }

private:
    ControlColors colors;
    float minValue;
    float maxValue;
    float value;
};

} // namespace flonk
