/*
 * Keeps one colour out of an offered list. The arrows go through SetColor before they notify, so
 * listeners read the new colour; calling SetColor directly notifies nobody.
 */
#include "editor_panels/widgets/ConfigItemPanelLtdUI.h"

#include "hub/themes/ItemVocabulary.h"

namespace flonk {

std::vector<std::string> ConfigItemPanelLtdUI::DefaultColors() {
    std::vector<std::string> colors(playableColors.begin(), playableColors.end());
    colors.push_back("random");
    return colors;
}

ConfigItemPanelLtdUI::ConfigItemPanelLtdUI(std::vector<std::string> offered)
    : ChoiceStepper("color"), colors(std::move(offered)) {
    stepped.Add({this, [this](int step) {
                     SetColor(Stepped(colors, color, step));
                     changed.Notify();
                 }});
    // The list must not be empty, as its first entry is the starting colour.
    SetColor(colors.front());
}

void ConfigItemPanelLtdUI::SetColor(const std::string& storedColor) {
    color = ListedOrFirst(colors, storedColor);
    ShowColor(color);
}

} // namespace flonk
