/*
 * Wraps the kit's builder calls for widgets whose words are plain strings, written with SetText.
 * Row and ListButton take their labels from Text, so they share its size and left alignment.
 */
#include "developer/DevKit.h"

#include "foundation/utils/Utils.h"

namespace flonk::dev {

Ui<Label> Text(Ref<Widget> parent, const std::string& name, const std::string& text) {
    const auto label = Ui(parent).Paragraph(name).FontSize(20).Left();
    label->SetText(text);
    return label;
}

Ui<GlossButton> Button(Ref<Widget> parent, const std::string& name, const std::string& text, Listener<> onClick,
                       Color face) {
    const auto button = Ui(parent).Add<GlossButton>(name, face).Height(54).Pad(16, 4).OnClick(std::move(onClick));
    Ui(button->TitleText()).FontSize(21)->SetText(text);
    return button;
}

Ui<Widget> Row(Ref<Widget> parent, const std::string& text) {
    const auto row = Ui(parent).Row();
    // The fixed width makes whatever callers append start at the same place in every such row.
    Text(row, "captionText", text).Width(150);
    return row;
}

Ui<GlossButton> ListButton(Ref<Widget> parent, const std::string& name, unsigned number, const std::string& text,
                           Listener<> onClick) {
    const auto button = Ui(parent).Add<GlossButton>(name, palette::navy).OnClick(std::move(onClick));
    // 7 shows as "7"; 0 leaves the label blank but still 56 wide, so the names stay in line.
    Text(button, "numberText", number > 0 ? Utils::GetUintString(number) : "").Width(56);
    Text(button, "nameText", text).Grow();
    return button;
}

} // namespace flonk::dev
