/*
 * Shows the chosen option as a caption and, on a click, builds a popup canvas with the list of
 * options, which is thrown away again when it closes. Each opening builds the list anew from the
 * options and the value, so nothing has to be kept in step while it is closed. A choice closes the
 * popup and then goes through SetValue, the one path that notifies.
 */
#include "engine/ui/Dropdown.h"

#include <limits>

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace flonk {
namespace {

constexpr float radius = 14;
constexpr float optionHeight = 48;
constexpr float listGap = 6;
constexpr TextStyle optionStyle{.size = 24, .minSize = 12, .align = anchor::left};

// Two bars, 4 thick, run up from the tip at 45 and 135 degrees. Each starts 2 before the tip, so
// that they overlap there and leave no notch.
void PaintChevron(Painter& painter, Vec2 tip, Color color) {
    for (const float angle : {45.0f, 135.0f}) {
        const Painter::Scope scope(painter);
        painter.Concat(Affine::From(tip, angle));
        painter.FillRounded({{-2, -2}, {14, 2}}, 2, color);
    }
}

} // namespace

Dropdown::Dropdown(std::vector<std::string> initialOptions, ControlColors colors) : colors(colors) {
    SetLayout({.padding = {18, 46, 0, 0}});
    SetHeight(56);
    // The caption must exist before SetOptions, which writes the chosen text into it.
    captionText = Add<Label>("captionText", "", optionStyle, colors.ink);
    SetOptions(std::move(initialOptions));
}

// An open list shows the old options, so it is closed first. The index is kept where the new
// options reach that far, and nobody is notified.
void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    SetValueSilently(value);
}

// Compares after the clamp: with three options and the last one chosen, SetValue(9) gives 2 again
// and notifies nobody.
void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before)
        changed.Notify(value);
}

void Dropdown::SetValueSilently(int index) {
    // With no options the upper bound is -1, and the outer max turns it into 0. The order of min
    // and max matters for that case.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    captionText->SetText(options.empty() ? "" : options[value]);
}

// The list hangs below the dropdown, or stands above it when there is more room there.
void Dropdown::Open() {
    // The highest order there is puts the popup in front of the other canvases of its layer, both
    // when drawing and when hit.
    popup = Add<Canvas>("popup", std::numeric_limits<int>::max());
    // Added before the panel, so it lies behind it and takes the clicks that miss the list.
    popup->Add<Button>("outsideButton")->clicked.Add({this, &Dropdown::Close});

    // The field is grown by the gap, so both rooms already leave it out. With the field's lower
    // edge 400 above the bottom of the screen, roomBelow is 394, and the panel may be 388 high,
    // which keeps a second gap to the screen's edge.
    const Rect field = CanvasBounds().Grown(listGap);
    const float roomBelow = field.min.y - Screen::CanvasRect().min.y;
    const float roomAbove = Screen::CanvasRect().max.y - field.max.y;
    const bool below = roomBelow >= roomAbove;
    const auto frame = popup->Add<Image>("listPanel", colors.popup, radius);
    frame->SetAnchors(anchor::center, anchor::center);
    frame->SetPivot(below ? anchor::top : anchor::bottom);
    frame->SetPosition(field.At(below ? anchor::bottom : anchor::top));
    frame->SetWidth(CanvasBounds().Width());
    frame->EditSizing().max.y = std::max(roomBelow, roomAbove) - listGap;
    frame->EditLayout().padding = listGap;

    const auto list = frame->Add<ScrollView>("optionList", ScrollView::Axis::Vertical, colors);
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        AddOption(*list->Content(), index);
    // Brings the chosen option into view. The buttons were added in the order of the options, so
    // the value is also the index of its button; without options there would be none to look up.
    if (!options.empty())
        list->SetOffset(list->OffsetOf(*list->Content()->ActiveWidgets()[value]));
}

void Dropdown::AddOption(Widget& list, int index) {
    const auto option = list.Add<Button>("optionButton", colors.accent, radius - 4);
    // The tint multiplies the accent fill, so an option that is not chosen stays invisible until
    // it is hovered.
    option->tints = {.normal = Color().WithAlpha(index == value ? 0.6f : 0),
                     .hovered = Color().WithAlpha(index == value ? 0.7f : 0.3f)};
    option->SetHeight(optionHeight);
    option->EditLayout().padding = {12, 0};
    option->Add<Label>("optionText", options[index], optionStyle, colors.ink);
    option->clicked.Add({this, [this, index] {
                             Close();
                             SetValue(index);
                         }});
}

// Does nothing when no list is open, so SetOptions and OnHidden may call it at any time.
void Dropdown::Close() {
    if (popup)
        popup->Destroy();
}

void Dropdown::Render(Painter& painter) {
    // The fade is set before rendering, so that it applies to what Control::Render draws.
    painter.Fade(IsInteractable() ? 1 : colors.disabledOpacity);
    Control::Render(painter);
}

void Dropdown::Paint(Painter& painter) {
    const Rect bounds = Bounds();
    painter.FillRounded(bounds, radius, colors.well);
    painter.StrokeRounded(bounds, radius, 2, popup ? colors.accent : colors.ink.WithAlpha(0.2f));
    PaintChevron(painter, bounds.At(anchor::right) + Vec2{-26, -5}, colors.ink);
}

} // namespace flonk
