#pragma once

#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"

namespace flonk {

// Tells a tap on its parent control from a hold. A hold fires while the finger is still down, and its release is mute.
class ButtonLongPress : public Node {
public:
    void OnCreate() override;

    ListenerList<> onPress;
    ListenerList<> onLongPress;
    float holdTime = 0.5f;

private:
    void OnPointerDown();
    void OnPointerUp();
    void OnLongPress();
    void CancelHold() { CancelCalls("OnLongPress"); }

    bool longPress = false;
};

} // namespace flonk
