#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace flonk {

class Label;

// Keeps labels in the player's language, shown or hidden. It takes the texts that they hold when it is made for the
// English ones. A label that has since been given another text is left alone.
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

    std::vector<Field> fields;
};

// Shows an English text in the player's language, now and after every change of language.
void SetLocalizedText(const Ref<Label>& label, const std::string& english);

} // namespace flonk
