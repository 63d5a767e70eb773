#pragma once

#include "screens/settings/ChoiceButton.h"

namespace flonk {

// Chooses one language, and bears that language's own name for itself.
class LanguageButton : public ChoiceButton {
public:
    explicit LanguageButton(std::string languageCode);

private:
    bool IsChosen() const override;
    void Choose() override;

    std::string languageCode;
};

} // namespace flonk
