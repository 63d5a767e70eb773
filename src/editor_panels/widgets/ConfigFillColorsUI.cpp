/*
 * Edits a fill setting that is stored as one text: empty, a single colour, or colours joined by
 * commas. SetFillColors spreads the text over the pickers and derives the mode from it, and
 * GetFillColors builds the text from the mode and the pickers it concerns. Presses and picker
 * steps notify listeners, while loading a text does not.
 */
#include "editor_panels/widgets/ConfigFillColorsUI.h"

#include "editor_panels/widgets/ConfigItemPanelLtdUI.h"
#include "editor_panels/widgets/PanelParts.h"
#include "engine/data/Text.h"
#include "items/shared/FillColors.h"

namespace flonk {

ConfigFillColorsUI::ConfigFillColorsUI(const std::string& englishCaption, std::string fallbackColor, bool offersBase)
    : Widget(Layout::Column(6)), fallbackColor(std::move(fallbackColor)) {
    const auto ui = Ui(this);
    panelParts::Caption(ui, englishCaption);

    const auto modes = ui.Grid(offersBase ? 3 : 2, 6);
    const auto addMode = [&](const std::string& name, const std::string& english, Mode chosen) {
        return panelParts::Lit(modes, name, english).OnClick({this, [this, chosen] { ModeButtonPressed(chosen); }});
    };
    // Without this button the Ref stays empty, and SetFillColors and SetMode test it to tell
    // whether the base mode is offered.
    if (offersBase)
        baseFillItemButton = addMode("baseFillItemButton", "base", Mode::Base);
    singleFillItemButton = addMode("singleFillItemButton", "single", Mode::Single);
    multiFillItemButton = addMode("multiFillItemButton", "multi", Mode::Multi);

    const auto report = [this] { changed.Notify(); };
    configSingleFillItem = ui.Add<ConfigItemPanelLtdUI>("configSingleFillItem").OnChange(this, report);
    const auto slots = ui.Grid(2, 12).Named("configMultiFillItemOuterPanel");
    configMultiFillItemOuterPanel = slots;
    for (unsigned slot = 1; slot <= fillColorCount; ++slot) {
        const auto picker = slots.Add<ConfigItemPanelLtdUI>("configMultiFillItem" + std::to_string(slot));
        picker.OnChange(this, report)->valueText->SetActive(false);
        Ui(picker->valueWell)
            .Caption("slotText")
            .FontSize(14)
            .Pin(anchor::topLeft, {4, -1})
            ->SetText(std::to_string(slot));
        configMultiFillItems.push_back(picker);
    }
}

void ConfigFillColorsUI::SetFillColors(const std::string& text) {
    const std::vector<std::string> colors = text.empty() ? std::vector{fallbackColor} : Text::Split(text, ',');
    // Six equal colours load as the single mode, so "red,red" and "red" look alike. A mixed list
    // leaves the fallback in the single picker.
    const bool areAllTheSame = std::ranges::count(colors, colors.front()) == std::ssize(colors);
    configSingleFillItem->SetColor(areAllTheSame ? colors.front() : fallbackColor);
    // A short list repeats its last colour: "red,blue" gives red to the first slot and blue to the
    // rest.
    for (std::size_t slot = 0; slot < configMultiFillItems.size(); ++slot)
        configMultiFillItems[slot]->SetColor(colors[std::min(slot, colors.size() - 1)]);
    // An empty text without a base button ends up as single, showing the fallback.
    SetMode(text.empty() && baseFillItemButton ? Mode::Base : areAllTheSame ? Mode::Single : Mode::Multi);
}

std::string ConfigFillColorsUI::GetFillColors() const {
    // The base mode gives the empty text, which SetFillColors reads back as base.
    if (mode != Mode::Multi)
        return mode == Mode::Single ? configSingleFillItem->GetColor() : "";
    std::vector<std::string> colors;
    for (const auto& picker : configMultiFillItems)
        colors.push_back(picker->GetColor());
    return Text::Join(colors, ",");
}

void ConfigFillColorsUI::SetMode(Mode newMode) {
    mode = newMode;
    if (baseFillItemButton)
        baseFillItemButton->SetOn(mode == Mode::Base);
    singleFillItemButton->SetOn(mode == Mode::Single);
    multiFillItemButton->SetOn(mode == Mode::Multi);
    configSingleFillItem->SetActive(mode == Mode::Single);
    configMultiFillItemOuterPanel->SetActive(mode == Mode::Multi);
}

void ConfigFillColorsUI::ModeButtonPressed(Mode newMode) {
    // Pressing the lit button again changes nothing, so it is not reported.
    if (newMode == mode)
        return;
    SetMode(newMode);
    changed.Notify();
}

} // namespace flonk
