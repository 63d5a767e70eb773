/*
 * Keeps one stored value and shows the matching entry of its list. The arrows call Step, which
 * passes the next entry's value through SetValue and then notifies; SetValue alone is silent, so
 * loading a setting does not report a change.
 */
#include "editor_panels/widgets/ConfigChoiceUI.h"

#include "editor_panels/widgets/ChoiceStepper.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {

ConfigChoiceUI::ConfigChoiceUI(const std::string& stem, const std::string& englishCaption, Choices list,
                               Unlisted unlisted)
    : Widget(Layout::Column(4)), choices(std::move(list)), unlisted(unlisted) {
    const auto ui = Ui(this);
    panelParts::Caption(ui, englishCaption);
    stepper = ui.Add<ChoiceStepper>("stepper", stem);
    stepper->stepped.Add({this, &ConfigChoiceUI::Step});
    descText = panelParts::Note(ui, "descText");
    // Reads the member because the parameter has been moved from. The list must have at least one
    // entry.
    SetValue(choices.front().value);
}

int ConfigChoiceUI::IndexOf(const std::string& wanted) const {
    const auto found = std::ranges::find(choices, wanted, &Choice::value);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

void ConfigChoiceUI::SetValue(const std::string& storedValue) {
    const int index = IndexOf(storedValue);
    const Choice& shown = index >= 0                       ? choices[index]
                          : unlisted == Unlisted::TakeLast ? choices.back()
                                                           : choices.front();
    // Under Keep the value may differ from what is shown, so that a setting merely opened is not
    // rewritten.
    value = unlisted == Unlisted::Keep ? storedValue : shown.value;
    stepper->Show(shown.label, shown.picture, shown.rotation);
    descText->SetText(shown.description);
    descText->SetActive(!shown.description.empty());
}

void ConfigChoiceUI::Step(int step) {
    const int index = IndexOf(value);
    SetValue(choices[index < 0 ? 0 : Wrapped(index, step, choices.size())].value);
    changed.Notify();
}

} // namespace flonk
