/*
 * Ties a choice button to one language code, which supplies its caption, decides whether it is lit
 * and goes to GameManager when it is pressed.
 */
#include "screens/settings/LanguageButton.h"

#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

LanguageButton::LanguageButton(std::string code) : ChoiceButton(""), languageCode(std::move(code)) {
    // The parameter has been moved from by now, so the name is looked up through the member.
    TitleText()->SetText(LanguageManager::GetLanguageDisplayName(languageCode));
}

bool LanguageButton::IsChosen() const {
    return GameManager::GetLanguageManager().GetActiveLanguageCode() == languageCode;
}

void LanguageButton::Choose() {
    GameManager::SetLanguageCode(languageCode);
}

} // namespace flonk
