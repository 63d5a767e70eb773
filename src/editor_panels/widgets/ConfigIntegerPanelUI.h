#pragma once

#include "kit/Stepper.h"

namespace flonk {

class ConfigIntegerPanelUI;
using IntegerConfigDelegate = Callback<Ref<ConfigIntegerPanelUI>>;

// A number between two arrows, which repeat while they are held. Only the player's steps are reported.
class ConfigIntegerPanelUI : public Stepper {
public:
    ConfigIntegerPanelUI();

    // The value may lie outside the bounds. `minValueAltString` stands in for the number at the minimum. A held arrow
    // stays held, so the callback may call this again.
    void Init(int value, int minValue, int maxValue, IntegerConfigDelegate onChangeCallback,
              std::string minValueAltString = {}, std::string suffix = {}, int deltaValue = 1);

    int GetValue() const { return value; }
    void SetValue(int newValue); // ignored outside the bounds
    void IncValue();
    void DecValue();

    // For the counts of a stored record, which are shown as they are, even outside the bounds.
    unsigned GetCount() const { return static_cast<unsigned>(value); }
    void ShowCount(unsigned count) { Show(static_cast<int>(count)); }

    void OnFixedStep() override;
    void OnHidden() override { incRepeat = decRepeat = {}; }

private:
    // When a held arrow steps next, and from when on it hurries; 0 while it is not held.
    struct Repeat {
        double nextTime = 0;
        double fastTime = 0;

        void Begin();
        bool TakeDueStep();
    };

    void StepTo(int newValue);
    void Show(int newValue);

    int value = 0;
    int minValue = 0;
    int maxValue = 0;
    int deltaValue = 1;
    IntegerConfigDelegate onChangeCallback;
    std::string minValueAltString;
    std::string suffix;
    Repeat incRepeat;
    Repeat decRepeat;
};

} // namespace flonk
