#pragma once

#include "engine/scene/Listeners.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace flonk {

// A widget that answers the pointer. A press on anything inside it is its press, and the drags and the release of
// that press follow. The four pointer events are raised whether it is interactable or not; when a scroll view takes
// over a drag, the press ends with pointerExit and pointerUp and does nothing else.
class Control : public Image {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool IsHovered() const { return hovered; }
    bool IsHeld() const { return held; }

    ListenerList<> pointerDown;
    ListenerList<> pointerUp;
    ListenerList<> pointerEnter;
    ListenerList<> pointerExit;

protected:
    explicit Control(Sprite face = {}) : Image(face) { blocksPointer = true; }
    Control(Color fill, float radius) : Image(fill, radius) { blocksPointer = true; }

    // These come only while the control is interactable. A click is a press and a release that both lie on it.
    virtual void OnPointerPress(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerRelease() {}
    virtual void OnClick() {}
    virtual bool OnWheel(float /*notchesUp*/) { return false; }

    // Whether a drag that starts on this control, or inside it, and goes this way is the control's own.
    virtual bool WantsDrag(Vec2 /*travel*/) { return false; }

private:
    friend class PointerRouter;

    bool interactable = true;
    bool hovered = false;
    bool held = false;
};

} // namespace flonk
