/*
 * Lays out one toggle per playable colour, three to a row, and turns the lit ones into a list of
 * names and back. The buttons' own on state is the only record of the choice; GetColors reads it
 * when asked. Nothing is announced when a button is clicked.
 */
#include "editor_panels/widgets/ColorTogglesUI.h"

#include "editor_panels/widgets/PanelParts.h"
#include "engine/data/Text.h"
#include "hub/themes/ItemVocabulary.h"
#include "kit/ItemPicture.h"

namespace flonk {

ColorTogglesUI::ColorTogglesUI(const std::string& stem, float pictureSide) : Widget(Layout::Grid(3, panelParts::gap)) {
    for (const std::string& color : playableColors) {
        const std::string name = stem + Text::ToUpper(color.substr(0, 1)) + color.substr(1) + "Toggle";
        const auto button = Ui(this).Add<LitButton>(name).AsColumn(0).Pad({4, 4, 6, 12});
        const auto picture = button.Add<ItemPicture>("picture", pictureSide);
        picture->Show("symbol", color);
        button.Text("nameText", color).FontSize(pictureSide * 0.36f);
        const auto tick =
            button.Picture("tickImage", Icon("check"), pictureSide * 0.4f).Pin(anchor::topRight, {-7, -7});

        const Swatch swatch{color, button, picture, tick};
        // The handler holds its own copy of the swatch, since references into the vector would
        // break as it grows.
        button.OnClick({this, [swatch] { swatch.SetOn(!swatch.button->IsOn()); }});
        swatch.SetOn(false);
        swatches.push_back(swatch);
    }
}

void ColorTogglesUI::Swatch::SetOn(bool on) const {
    button->SetOn(on);
    button->SetColor(on ? palette::purple * Color::Gray(0.8f) : palette::navy * Color::Gray(0.7f)); // no item's colour
    picture->SetOpacity(on ? 1 : 0.4f);
    tick->SetActive(on);
}

std::vector<std::string> ColorTogglesUI::GetColors() const {
    std::vector<std::string> colors;
    for (const Swatch& swatch : swatches)
        if (swatch.button->IsOn())
            colors.push_back(swatch.color);
    return colors;
}

void ColorTogglesUI::SetColors(const std::vector<std::string>& colors) {
    // Replaces the whole selection: colours missing from the list go off, duplicates count once,
    // and names without a swatch are ignored.
    for (const Swatch& swatch : swatches)
        swatch.SetOn(std::ranges::count(colors, swatch.color) > 0);
}

} // namespace flonk
