#include "foundation/components/ButtonLongPress.h"

#include "engine/base/Log.h"
#include "engine/ui/Control.h"

namespace flonk {

void ButtonLongPress::OnCreate() {
    const Ref<Control> control = Parent().As<Control>();
    if (!control) {
        Log("ButtonLongPress needs a Control");
        return;
    }
    control->pointerDown.Add({this, &ButtonLongPress::OnPointerDown});
    control->pointerUp.Add({this, &ButtonLongPress::OnPointerUp});
    control->pointerExit.Add({this, &ButtonLongPress::CancelHold});
}

void ButtonLongPress::OnPointerDown() {
    longPress = false;
    CallAfter("OnLongPress", holdTime, [this] { OnLongPress(); });
}

void ButtonLongPress::OnPointerUp() {
    CancelHold();
    if (!longPress)
        onPress.Notify();
}

void ButtonLongPress::OnLongPress() {
    longPress = true;
    onLongPress.Notify();
}

} // namespace flonk
