/*
 * Picks a target at the press and sends it the moves and the release. A widget under the pointer
 * shuts out the touch areas of the scene, even when no control encloses it. A touched area takes
 * the moves alone; otherwise they go to the held control, until OfferDrag hands the hold to one
 * further out. Hold and LetGo keep the control's own flag in step with the router's reference, as
 * Hover does for the hovered one.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchArea.h"

namespace flonk {
namespace {

constexpr float dragThreshold = 12;

Control* ControlAround(Widget* widget) {
    for (; widget; widget = widget->ParentWidget())
        if (auto* control = dynamic_cast<Control*>(widget))
            return control;
    return nullptr;
}

Control* ControlAt(const PointerEvent& event) {
    return ControlAround(Canvas::WidgetAt(event.canvas));
}

void FindTopArea(const Node& node, Vec2 world, TouchArea*& top) {
    for (const Ref<Node>& child : node.ChildList()) {
        if (!child->IsShown())
            continue;
        auto* area = dynamic_cast<TouchArea*>(child.Get());
        // Ties go to the later area in tree order, so a child beats a parent of equal order.
        if (area && area->enabled && area->Contains(world) && (!top || area->order >= top->order))
            top = area;
        FindTopArea(*child, world, top);
    }
}

} // namespace

void PointerRouter::Press(const PointerEvent& event) {
    pressEvent = event;
    dragIsTaken = false;
    if (const Ref<TextField> field = TextField::Focused(); field && field.Get() != ControlAt(event))
        field->Unfocus();

    if (Widget* widget = Canvas::WidgetAt(event.canvas)) {
        const Ref<Control> control = ControlAround(widget);
        Hover(control);
        Hold(control);
        return;
    }
    TouchArea* top = nullptr;
    FindTopArea(Scene::Current().Root(), event.world, top);
    touched = top;
    if (touched)
        touched->pressed.Notify(event);
}

void PointerRouter::Move(const PointerEvent& event) {
    if (touched) {
        touched->dragged.Notify(event);
        return;
    }
    // When nobody wants the drag, dragIsTaken stays false and the next move asks again with the
    // longer travel.
    if (held && !dragIsTaken && Distance(event.canvas, pressEvent.canvas) > dragThreshold)
        OfferDrag(event);
    if (held && held->interactable)
        held->OnPointerDrag(event);

    Control* under = ControlAt(event);
    // While a control is held nothing else lights up, and the held one does so only with the
    // pointer over it.
    Hover(!held || held == under ? under : nullptr);
}

void PointerRouter::Release(const PointerEvent& event) {
    if (const Ref<TouchArea> area = std::exchange(touched, nullptr))
        area->released.Notify(event);

    const Ref<Control> control = held;
    // Settled before LetGo, which clears the hold and runs listeners that may change what lies
    // under the pointer.
    const bool isClick = control && control == ControlAt(event);
    LetGo();
    if (isClick && control && control->interactable)
        control->OnClick();
    Hover(ControlAt(event));
}

void PointerRouter::Wheel(const PointerEvent& event, float notchesUp) {
    for (Control* control = ControlAt(event); control; control = ControlAround(control->ParentWidget()))
        if (control->interactable && control->OnWheel(notchesUp))
            return;
}

// The innermost control that wants the drag gets it. If that is not the pressed one, the press comes to nothing.
void PointerRouter::OfferDrag(const PointerEvent& event) {
    Ref<Control> taker = held;
    while (taker && !(taker->interactable && taker->WantsDrag(event.canvas - pressEvent.canvas)))
        taker = ControlAround(taker->ParentWidget());
    dragIsTaken = static_cast<bool>(taker);
    if (!taker || taker == held)
        return;
    // A button pressed inside a scroll view gets its pointer-up and release here, but no click, as
    // it is no longer the held control.
    Hover(nullptr);
    LetGo();
    // Hold passes on the stored press, not this move, so the taker's first drag covers the whole
    // way since the press.
    Hold(taker);
}

void PointerRouter::Hover(Ref<Control> control) {
    if (control == hovered)
        return;
    if (const Ref<Control> left = std::exchange(hovered, control)) {
        left->hovered = false;
        left->pointerExit.Notify();
    }
    if (control) {
        control->hovered = true;
        control->pointerEnter.Notify();
    }
}

void PointerRouter::Hold(Ref<Control> control) {
    held = control;
    if (!control)
        return;
    control->held = true;
    control->pointerDown.Notify();
    if (control && control->interactable)
        control->OnPointerPress(pressEvent);
}

void PointerRouter::LetGo() {
    const Ref<Control> control = std::exchange(held, nullptr);
    if (!control)
        return;
    control->held = false;
    control->pointerUp.Notify();
    if (control && control->interactable)
        control->OnPointerRelease();
}

} // namespace flonk
