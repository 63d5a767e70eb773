/*
 * Remembers for each label the English text and the translation last shown. Refresh compares the
 * label with the latter to tell whether someone else has changed it since. SetLocalizedText keeps
 * a localizer on the label itself, so that later refreshes reach it.
 */
#include "hub/language/LanguageLocalizer.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

LanguageLocalizer::LanguageLocalizer(const std::vector<Ref<Label>>& localizeTextFields)
    : slotCount(localizeTextFields.size()) {
    // Missing labels are left out of fields but counted in slotCount, which is how LinesUp notices
    // them. The label's own text serves as the shown one, so the first Refresh finds a match.
    for (const Ref<Label>& label : localizeTextFields)
        if (label)
            fields.push_back({label, label->Text(), label->Text()});
    Refresh();
}

void LanguageLocalizer::Field::Show() {
    shown = GameManager::GetLanguageManager().LocalizeNewlineString(defaultString);
    label->SetText(shown);
}

void LanguageLocalizer::Refresh() {
    if (!LinesUp())
        return;
    for (Field& field : fields)
        if (field.label && field.label->Text() == field.shown)
            field.Show();
}

void LanguageLocalizer::OverrideDefaultString(const std::string& defaultString, const std::string& overrideString) {
    if (!LinesUp()) {
        Log("LanguageLocalizer.OverrideDefaultString {} array mismatch, override skipped {} != {}", Name(),
            fields.size(), slotCount);
        return;
    }
    bool matched = false;
    // The match is on the English text, not on what is shown, and every field that holds it is
    // changed.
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
    // Whatever the localizer held before is replaced. The count must follow the single field, or
    // LinesUp would fail and Refresh would skip the label.
    localizer->fields = {{label, english}};
    localizer->slotCount = 1;
    localizer->fields.front().Show();
}

} // namespace flonk
