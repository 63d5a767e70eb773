#pragma once

#include "kit/Modal.h"

namespace flonk {

class ColorTogglesUI;
class Toggle;

// The card on which a level's colours are chosen, and whether they trade places at every start. It holds both
// between loading and saving, and applies no rule to them. There is no cancel: every change stands.
class ConfigColorRestrictScrambleUI : public Modal {
public:
    ConfigColorRestrictScrambleUI();

    void Init(VoidDelegate doneCallback);
    void Show() { SetActive(true); }

    void SetColorRestrictNames(const std::vector<std::string>& colorRestrictNames);
    std::vector<std::string> GetColorRestrictNames() const;
    void SetColorScramble(bool colorScramble);
    bool GetColorScramble() const;

private:
    void ColorScrambleToggleChanged(bool newValue);
    void DoneButtonPressed();

    Ref<ColorTogglesUI> colorToggles;
    Ref<Toggle> colorScrambleToggle;
    Ref<Label> colorScrambleNoInfoText;
    Ref<Label> colorScrambleYesInfoText;
    VoidDelegate doneCallback;
};

} // namespace flonk
