#pragma once

#include "kit/PanelButton.h"

namespace flonk {

class AudioSource;
class GoalBar;
class GoalTick;
class Label;

// One goal of a level, with its progress. A tap switches between the count so far and the count to go.
class GoalPanelUI : public PanelButton {
public:
    GoalPanelUI();

    void Init(const std::string& titleText, unsigned targetValue, unsigned goalInitValue);
    void SetSoundAudioSource(Ref<AudioSource> source);
    void UpdateValue(unsigned newValue);
    std::string GetDisplayValue(unsigned currValue) const;

private:
    void OnPress();

    Ref<Label> goalTitleText;
    Ref<Label> goalValueText;
    Ref<GoalTick> goalCompleteImage;
    Ref<GoalBar> goalBar;
    unsigned goalTargetValue = 0;
    bool showAltValue = false;
};

} // namespace flonk
