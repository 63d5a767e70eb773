#pragma once

#include "hub/GameManager.h"
#include "screens/settings/ChoiceButton.h"

namespace flonk {

// Chooses one set of sound effects. The default theme's name is empty.
class AudioThemeButton : public ChoiceButton {
public:
    AudioThemeButton(std::string themeName, const std::string& englishTitle)
        : ChoiceButton(englishTitle), themeName(std::move(themeName)) {}

private:
    bool IsChosen() const override { return GameManager::GetAudioThemeName() == themeName; }
    void Choose() override { GameManager::SetAudioThemeName(themeName); }

    std::string themeName;
};

} // namespace flonk
