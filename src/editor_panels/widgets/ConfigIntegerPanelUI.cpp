/*
 * Steps a bounded number by arrow presses and by repeats while an arrow is held. A press steps at
 * once and starts a Repeat, which OnFixedStep polls until the release or hiding resets it. Steps
 * go through StepTo, which shows the number before calling the owner back; Init, SetValue and
 * ShowCount only show it.
 */
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"

#include "engine/scene/Time.h"
#include "foundation/utils/Utils.h"

namespace flonk {
namespace {

constexpr double repeatDeltaTime = 0.4;
constexpr double beginFastRepeatDeltaTime = 1.6;
constexpr double fastRepeatDeltaTime = 0.08;

} // namespace

ConfigIntegerPanelUI::ConfigIntegerPanelUI() {
    incButton->SetName("valueIncButton");
    incButton->pointerDown.Add({this, [this] {
                                    incRepeat.Begin();
                                    IncValue();
                                }});
    incButton->pointerUp.Add({this, [this] { incRepeat = {}; }});

    decButton->SetName("valueDecButton");
    decButton->pointerDown.Add({this, [this] {
                                    decRepeat.Begin();
                                    DecValue();
                                }});
    decButton->pointerUp.Add({this, [this] { decRepeat = {}; }});
}

void ConfigIntegerPanelUI::Init(int newValue, int newMinValue, int newMaxValue, IntegerConfigDelegate callback,
                                std::string newMinValueAltString, std::string newSuffix, int newDeltaValue) {
    minValue = newMinValue;
    maxValue = newMaxValue;
    onChangeCallback = std::move(callback);
    minValueAltString = std::move(newMinValueAltString);
    suffix = std::move(newSuffix);
    deltaValue = newDeltaValue;
    Show(newValue);
}

void ConfigIntegerPanelUI::SetValue(int newValue) {
    if (newValue >= minValue && newValue <= maxValue)
        Show(newValue);
}

void ConfigIntegerPanelUI::IncValue() {
    // Steps are whole or not taken: with a maximum of 10 and a delta of 5, 7 stays 7. Subtracting
    // from the bound also avoids overflow when the maximum is near the top of int.
    if (value <= maxValue - deltaValue)
        StepTo(value + deltaValue);
}

void ConfigIntegerPanelUI::DecValue() {
    if (value >= minValue + deltaValue)
        StepTo(value - deltaValue);
}

void ConfigIntegerPanelUI::StepTo(int newValue) {
    Show(newValue);
    const auto callback = onChangeCallback; // it may replace itself
    callback(this);
}

void ConfigIntegerPanelUI::OnFixedStep() {
    if (incRepeat.TakeDueStep())
        IncValue();
    else if (decRepeat.TakeDueStep())
        DecValue();
}

void ConfigIntegerPanelUI::Show(int newValue) {
    value = newValue;
    // The alternative text replaces the suffix as well as the number.
    if (value == minValue && !minValueAltString.empty())
        valueText->SetText(minValueAltString);
    else
        valueText->SetText((value > 0 ? Utils::GetUintString(value) : std::to_string(value)) + suffix);
    incButton->SetInteractable(value < maxValue);
    decButton->SetInteractable(value > minValue);
}

void ConfigIntegerPanelUI::Repeat::Begin() {
    // For a press at time 0 the repeats fall due at about 0.4, 0.8, 1.2 and 1.6, and from then on
    // every 0.08.
    nextTime = Time::Now() + repeatDeltaTime;
    fastTime = Time::Now() + beginFastRepeatDeltaTime;
}

bool ConfigIntegerPanelUI::Repeat::TakeDueStep() {
    const double now = Time::Now();
    if (nextTime == 0 || !Time::Reaches(now, nextTime))
        return false;
    // Counted from now, not from the missed time, so a delay is not followed by a burst of steps.
    nextTime = now + (Time::Reaches(now, fastTime) ? fastRepeatDeltaTime : repeatDeltaTime);
    return true;
}

} // namespace flonk
