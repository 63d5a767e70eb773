/*
 * A bubble as wide as it is high for short counts, since its least width equals its height and its
 * corners are half of that.
 */
#include "kit/Badge.h"

#include "engine/draw/Painter.h"
#include "kit/Chuff.h"
#include "kit/Palette.h"

namespace flonk {
namespace {

constexpr float diameter = 32;

} // namespace

Badge::Badge() : Image(Color::White(), diameter / 2) {
    Pin(anchor::topRight, {8, 9});
    SetHeight(diameter);
    EditSizing().min.x = diameter;
    EditLayout().padding = {7, 0};
    countText = Add<Label>("countText", "", TextStyle{.size = 19}, palette::darkText);
}

void Badge::SetCount(unsigned count) {
    const std::string text = std::to_string(count);
    // This must run before the new text is set. The first count never pops, as the label is still
    // empty.
    if (popsOnChange && IsShown() && !countText->Text().empty() && countText->Text() != text)
        Chuff(*this);
    countText->SetText(text);
}

void Badge::Paint(Painter& painter) {
    painter.FillRounded(Bounds().Grown(2), cornerRadius + 2, palette::darkText);
    Image::Paint(painter);
}

} // namespace flonk
