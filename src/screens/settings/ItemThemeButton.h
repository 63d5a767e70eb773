#pragma once

#include "hub/GameManager.h"
#include "screens/settings/ChoiceButton.h"

namespace flonk {

// Chooses one look for the items. The default theme's name is empty.
class ItemThemeButton : public ChoiceButton {
public:
    ItemThemeButton(std::string themeName, const std::string& englishTitle)
        : ChoiceButton(englishTitle), themeName(std::move(themeName)) {}

private:
    bool IsChosen() const override { return GameManager::GetItemThemeName() == themeName; }
    void Choose() override { GameManager::SetItemThemeName(themeName); }

    std::string themeName;
};

} // namespace flonk
