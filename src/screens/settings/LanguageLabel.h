#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class Label;

// The word "language", fading from one language to the next, so that a player who cannot read the screen finds it.
class LanguageLabel : public Widget {
public:
    LanguageLabel();

    void OnStart() override;
    void OnFixedStep() override;

private:
    static constexpr float languageLabelAltToggleDeltaTime = 4;
    static constexpr float languageLabelAltFadeDeltaTime = 0.5f;

    void Restart();
    void AwaitWord(std::size_t index);
    void ShowFade(float firstOpacity);

    Ref<Label> languageLabelText;
    Ref<Label> languageLabelAltText;
    std::size_t languageLabelIndex = 0; // of the word that comes next
    double languageLabelAltToggleTime = 0;
    double languageLabelAltFadeTime = 0;
};

} // namespace flonk
