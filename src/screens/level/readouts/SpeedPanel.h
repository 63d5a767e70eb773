#pragma once

#include "kit/Panel.h"

namespace flonk {

class Label;
class Slider;

// The slider for the game's speed, under a word for it.
class SpeedPanel : public Panel {
public:
    SpeedPanel();

    static std::string GetSpeedWord(float speed);

    void OnShown() override;

private:
    void SpeedSliderValueChanged(float newValue);

    Ref<Label> speedSliderValueText;
    Ref<Slider> speedSlider;
};

} // namespace flonk
