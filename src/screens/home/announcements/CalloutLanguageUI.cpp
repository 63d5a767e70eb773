/*
 * Inserts a label right below the description and fills it with the device language's display
 * name, which completes the sentence that the spec leaves open.
 */
#include "screens/home/announcements/CalloutLanguageUI.h"

#include "hub/language/LanguageManager.h"
#include "kit/Ui.h"

namespace flonk {

CalloutLanguageUI::CalloutLanguageUI(CalloutSpec spec) : CalloutUI(std::move(spec)) {
    languageText = Ui(card).Title("languageText");
    languageText->SetSiblingIndex(descText->SiblingIndex() + 1);
}

void CalloutLanguageUI::OnStart() {
    languageText->SetText(LanguageManager::GetLanguageDisplayName(LanguageManager::GetDeviceLanguageCode()));
}

} // namespace flonk
