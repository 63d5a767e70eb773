/*
 * Lays out four lit buttons round an item picture and uses their lit state as the only record of
 * which sides are on. A click goes to Flip, which reads all four, inverts one and writes them back
 * through SetSides, so that the warning follows. Only Flip notifies listeners; a panel can
 * therefore load settings through SetSides without hearing its own change.
 */
#include "editor_panels/widgets/ConfigSidesUI.h"

#include "editor_panels/widgets/EveryItemPanel.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {

ConfigSidesUI::ConfigSidesUI(const std::string& stem, const std::string& englishCaption,
                             const std::string& englishWarning)
    : Widget(Layout::Column(4)) {
    const auto addToggle = [&](const UiParent& parent, Side side, const std::string& name) {
        toggles[side] =
            panelParts::Lit(parent, stem + name, std::string(sideNames[side])).Width(104).OnClick({this, [this, side] {
                                                                                                       Flip(side);
                                                                                                   }});
    };
    const auto ui = Ui(this);
    panelParts::Caption(ui, englishCaption);
    addToggle(ui, Side::Top, "TopToggle");
    const auto middle = ui.Row(6);
    addToggle(middle, Side::Left, "LeftToggle");
    picture = middle.Add<EveryItemPanel>("picture", 76.0f);
    addToggle(middle, Side::Right, "RightToggle");
    addToggle(ui, Side::Bottom, "BottomToggle");
    warningText = panelParts::Warning(ui, "warningText", englishWarning).Hidden();
}

Sides<bool> ConfigSidesUI::GetSides() const {
    Sides<bool> sides;
    for (const Side side : allSides)
        sides[side] = toggles[side]->IsOn();
    return sides;
}

void ConfigSidesUI::SetSides(const Sides<bool>& sides) {
    for (const Side side : allSides)
        toggles[side]->SetOn(sides[side]);
    // Only this line shows the warning, which starts hidden, so a new widget shows none until
    // SetSides runs. An empty text keeps the label hidden even at a count of 0.
    warningText->SetActive(!warningText->Text().empty() && std::ranges::count(sides.values, true) == 0);
}

void ConfigSidesUI::SetUsable(Side side, bool usable) {
    toggles[side]->SetInteractable(usable);
}

void ConfigSidesUI::Flip(Side side) {
    Sides<bool> sides = GetSides();
    sides[side] = !sides[side];
    SetSides(sides);
    // Listeners get the new state but not the side. They can call GetSides, which is already up to
    // date here.
    changed.Notify(sides[side]);
}

} // namespace flonk
