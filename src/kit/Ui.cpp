/*
 * Builds the screens' styled widgets, each method adding a child through Add and returning a Ui
 * that the caller can adjust further. Specialised pieces rest on simpler ones: titles, captions
 * and paragraphs are Text with other settings, a well is a panel made inset, and a switch or field
 * adds its label as its own child. Later calls in a chain override earlier ones, so the defaults
 * set here yield to whatever the caller chains on.
 */
#include "kit/Ui.h"

namespace flonk {

Ui<Widget> UiParent::Row(float gap) const {
    return Add<Widget>("row", Layout::Row(gap));
}

Ui<Widget> UiParent::Column(float gap) const {
    return Add<Widget>("column", Layout::Column(gap));
}

Ui<Widget> UiParent::Grid(int columns, float gap) const {
    return Add<Widget>("grid", Layout::Grid(columns, gap));
}

Ui<Widget> UiParent::Stack() const {
    return Add<Widget>("stack");
}

Ui<Widget> UiParent::Spacer() const {
    return Add<Widget>("spacer").Grow();
}

Ui<Panel> UiParent::Panel(const std::string& name) const {
    // The qualified name is needed, since inside this class Panel alone means the method.
    return Add<flonk::Panel>(name);
}

Ui<Panel> UiParent::Well(const std::string& name) const {
    const auto well = Add<flonk::Panel>(name);
    well->MakeInset();
    return well;
}

Ui<ScrollView> UiParent::List(const std::string& name, float gap) const {
    const auto list = Add<ScrollView>(name, ScrollView::Axis::Vertical, palette::controls);
    // Entries are children of the content, so the gap and padding go there and not on the scroll
    // view.
    Ui(list->Content()).Gap(gap).Pad(18, 8);
    return list;
}

Ui<Label> UiParent::Title(const std::string& name, const std::string& english) const {
    // FontSize also works out the smallest size again: 42 gives the lesser of 12 and 25.2, so a
    // title may shrink to 12.
    const auto title = Text(name, english).FontSize(42);
    title->shadowColor = Color::Black().WithAlpha(0.3f);
    return title;
}

Ui<Label> UiParent::Text(const std::string& name, const std::string& english) const {
    const auto label = Add<Label>(name, "", FittingText(26));
    // Without an English text the label starts empty and is tied to no translation, which leaves
    // its owner free to set the words.
    if (!english.empty())
        SetLocalizedText(label, english);
    return label;
}

Ui<Label> UiParent::Caption(const std::string& name, const std::string& english) const {
    return Text(name, english).FontSize(21).Tint(palette::softText);
}

Ui<Label> UiParent::Paragraph(const std::string& name, const std::string& english) const {
    return Text(name, english).FontSize(24).Wrap();
}

Ui<Image> UiParent::Picture(const std::string& name, Sprite sprite, float side) const {
    return Add<Image>(name, sprite).Size(side, side);
}

Ui<GlossButton> UiParent::Button(const std::string& name, const std::string& english, Color face) const {
    return Add<GlossButton>(name, face, english);
}

Ui<GlossButton> UiParent::IconButton(const std::string& name, const std::string& icon, Color face, float side) const {
    return Add<GlossButton>(name, face).Size(side, side).Pad({0, 0, 0, 6}).Icon(Icon(icon), side / 2);
}

Ui<Toggle> UiParent::Switch(const std::string& name, const std::string& english) const {
    ControlColors colors = palette::controls;
    colors.accent = palette::lime;
    const auto toggle = Add<Toggle>(name, colors);
    if (english.empty())
        return toggle.Pad(0);
    toggle.Text("titleText", english).Left();
    return toggle;
}

Ui<Slider> UiParent::Slider(const std::string& name, float minValue, float maxValue) const {
    return Add<flonk::Slider>(name, minValue, maxValue, palette::controls);
}

Ui<Dropdown> UiParent::Dropdown(const std::string& name, std::vector<std::string> options) const {
    return Add<flonk::Dropdown>(name, std::move(options), palette::controls);
}

Ui<TextField> UiParent::Field(const std::string& name, const std::string& englishPlaceholder, int lineCount) const {
    const auto field = Add<TextField>(name, palette::controls, lineCount);
    field->SetPlaceholder(field.Paragraph("placeholderText", englishPlaceholder).Tint(Color().WithAlpha(0.4f)));
    return field;
}

Ui<Stepper> UiParent::Stepper(const std::string& name) const {
    return Add<flonk::Stepper>(name);
}

Ui<Bar> UiParent::Bar(const std::string& name, Color fill) const {
    return Add<flonk::Bar>(name, fill);
}

Ui<Badge> UiParent::Badge(const std::string& name) const {
    return Add<flonk::Badge>(name);
}

Ui<Widget> UiParent::LabeledRow(const std::string& english) const {
    const auto row = Row();
    // The label's growth takes the spare width, which pushes a control added later to the right.
    row.Paragraph("labelText", english).Left().Grow().MinSize(80, 0);
    return row;
}

} // namespace flonk
