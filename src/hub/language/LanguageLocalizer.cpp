#include "hub/language/LanguageLocalizer.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

LanguageLocalizer::LanguageLocalizer(const std::vector<Ref<Label>>& localizeTextFields) {
    for (const Ref<Label>& label : localizeTextFields)
        if (label)
            fields.emplace_back(Field{label, label->Text()}).Show();
}

void LanguageLocalizer::Field::Show() {
    shown = GameManager::GetLanguageManager().LocalizeNewlineString(defaultString);
    label->SetText(shown);
}

void LanguageLocalizer::Refresh() {
    for (Field& field : fields)
        if (field.label && field.label->Text() == field.shown)
            field.Show();
}

void LanguageLocalizer::OverrideDefaultString(const std::string& defaultString, const std::string& overrideString) {
    bool matched = false;
    for (Field& field : fields) {
        if (field.defaultString != defaultString)
            continue;
        field.defaultString = overrideString;
        field.Show();
        matched = true;
    }
    if (!matched)
        Log("LanguageLocalizer.OverrideDefaultString {} failed to find a match for {} with override {}", Name(),
            defaultString, overrideString);
}

void SetLocalizedText(const Ref<Label>& label, const std::string& english) {
    Ref<LanguageLocalizer> localizer = label->Find<LanguageLocalizer>();
    if (!localizer)
        localizer = label->Add<LanguageLocalizer>("localizer", std::vector<Ref<Label>>{});
    localizer->fields = {{label, english}};
    localizer->fields.front().Show();
}

} // namespace flonk
