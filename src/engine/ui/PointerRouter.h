#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Input.h"

namespace flonk {

class Control;
class TouchArea;

// Decides who gets the pointer: a control, a touch area of the world, or nobody when a plain widget is in the way.
class PointerRouter {
public:
    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void Wheel(const PointerEvent& event, float notchesUp);

private:
    void Hover(Ref<Control> control);
    void Hold(Ref<Control> control);
    void LetGo();
    void OfferDrag(const PointerEvent& event);

    Ref<Control> hovered;
    Ref<Control> held;
    Ref<TouchArea> touched;
    PointerEvent pressEvent;
    bool dragIsTaken = false;
};

} // namespace flonk
