#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace flonk {

class Label;

// Keeps labels in the player's language, shown or hidden. It takes the texts that they hold when it is made for the
// English ones. A label that has since been given another text is left alone. Given a missing label, it cannot tell
// which text is whose, and translates none.
class LanguageLocalizer : public Node {
public:
    explicit LanguageLocalizer(const std::vector<Ref<Label>>& localizeTextFields);

    void Refresh();

    // For a label that serves several texts: replaces one English text by another.
    void OverrideDefaultString(const std::string& defaultString, const std::string& overrideString);

private:
    friend void SetLocalizedText(const Ref<Label>& label, const std::string& english);

    struct Field {
        Ref<Label> label;
        std::string defaultString;
        std::string shown;

        void Show();
    };

    bool LinesUp() const { return fields.size() == slotCount; }

    std::vector<Field> fields;
    std::size_t slotCount = 0; // of the labels that it was given, missing ones included
};

// Shows an English text in the player's language, now and after every change of language.
void SetLocalizedText(const Ref<Label>& label, const std::string& english);

} // namespace flonk
