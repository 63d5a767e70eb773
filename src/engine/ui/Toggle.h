#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/ControlColors.h"

namespace flonk {

// An on-off switch. The switch stands at the left, and children (a label) follow in a row and share its clicks.
class Toggle : public Control {
public:
    explicit Toggle(ControlColors colors = {});

    bool IsOn() const { return on; }
    void SetOn(bool value); // notifies of a change, as a click does
    void SetOnSilently(bool value) { on = value; }

    void OnStart() override { knobPlace = on ? 1 : 0; }
    void OnFrame() override;
    void Render(Painter& painter) override;

    ListenerList<bool> changed;

protected:
    void Paint(Painter& painter) override;
    void OnClick() override { SetOn(!on); }

private:
    ControlColors colors;
    bool on = false;
    float knobPlace = 0;
};

} // namespace flonk
