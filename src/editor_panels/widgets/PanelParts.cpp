/*
 * Builds the captions, buttons, switches and steppers of the editor's panels in shared sizes and
 * colours. The button helpers add their own kind of button and pass it through Dress, which sets
 * size, text and icon alike for all of them. What they return is a builder, so a caller can go on
 * to chain a width or a click handler.
 */
#include "editor_panels/widgets/PanelParts.h"

namespace flonk::panelParts {
namespace {

void Dress(Ui<GlossButton> button, const std::string& english, const std::string& icon) {
    // The minimum size is cleared so that the fixed height, and whatever width the column leaves,
    // can take effect.
    button.MinSize(0, 0).Height(controlHeight).Gap(6).Pad({8, 8, 2, 8});
    Ui(button->TitleText()).FontSize(20).Wrap();
    SetLocalizedText(button->TitleText(), english);
    // Lit passes an empty icon by default, which gives a button with text alone.
    if (!icon.empty())
        button.Icon(Icon(icon), 22);
}

} // namespace

Ui<Label> Caption(const UiParent& parent, const std::string& english) {
    return parent.Caption("captionText", english).FontSize(20).Wrap().Left();
}

Ui<Label> Note(const UiParent& parent, const std::string& name, const std::string& english) {
    return parent.Caption(name, english).FontSize(18).Wrap().Tint(palette::softText.WithAlpha(0.8f));
}

Ui<Label> Warning(const UiParent& parent, const std::string& name, const std::string& english) {
    return parent.Paragraph(name, english).FontSize(19).Tint(palette::gold);
}

void MakeEntry(Panel& panel) {
    panel.MakeInset();
    panel.SetColor(Color::White().WithAlpha(0.08f));
    Ui(&panel).Gap(gap).Pad(8, 10);
}

Ui<Widget> NumberedEntry(Panel& panel, const std::string& englishPrefix, int index) {
    MakeEntry(panel);
    // The index counts from 0 and the title from 1. Only the prefix is translated and the number
    // is joined on after it, so one translation serves every entry.
    Ui(&panel).Text("descText").FontSize(23)->SetText(Localize(englishPrefix) + " " + std::to_string(index + 1));
    return Ui(&panel).Grid(2, 6);
}

Ui<GlossButton> Button(const UiParent& parent, const std::string& name, const std::string& english,
                       const std::string& icon, Color face) {
    const auto button = parent.Add<GlossButton>(name, face);
    Dress(button, english, icon);
    return button;
}

Ui<GlossButton> DeleteButton(const UiParent& parent) {
    // The picture's name stands apart from the call, where it cannot be taken for a text to translate.
    static const std::string trashIcon = "trash";
    return Button(parent, "deleteButton", "delete", trashIcon, palette::red);
}

Ui<LitButton> Lit(const UiParent& parent, const std::string& name, const std::string& english,
                  const std::string& icon) {
    const auto button = parent.Add<LitButton>(name);
    // Dress takes a builder for the base class, so the LitButton's builder is unwrapped to a
    // pointer and wrapped anew as a GlossButton.
    Dress(&*button, english, icon);
    return button;
}

Ui<ModeButton> Mode(const UiParent& parent, const std::string& name, const std::string& english,
                    const std::string& icon) {
    // These are the two colours that LitButton uses for off and on.
    const auto button = parent.Add<ModeButton>(name, palette::navy, palette::green);
    Dress(&*button, english, icon);
    return button;
}

Ui<Toggle> Switch(const UiParent& parent, const std::string& name, const std::string& english) {
    const auto toggle = parent.Switch(name, english);
    Ui(toggle->Find<Label>()).FontSize(20).Wrap().Grow();
    return toggle;
}

Ui<ConfigIntegerPanelUI> Number(const UiParent& parent, const std::string& name, const std::string& english) {
    const auto row = parent.Row(gap);
    // The caption grows into the spare width and so pushes the stepper, which has a fixed width,
    // to the right edge.
    Caption(row, english).Grow();
    const auto stepper = row.Add<ConfigIntegerPanelUI>(name).Gap(4).Width(176);
    // Two buttons of 46 and two gaps of 4 leave at most 176 - 92 - 8 = 76 for the value between
    // them. A wider button takes its room from the number.
    Ui(stepper->decButton).MinSize(0, 0).Size(46, controlHeight);
    Ui(stepper->incButton).MinSize(0, 0).Size(46, controlHeight);
    Ui(stepper->valueWell).MinSize(0, controlHeight).Pad(4, 2);
    return stepper;
}

} // namespace flonk::panelParts
