/*
 * Fills a two-column grid with one LanguageButton per language code. The grid is their common
 * parent, which is how a press on one finds the others to recolour.
 */
#include "screens/settings/LanguageUI.h"

#include "hub/language/LanguageManager.h"
#include "kit/Ui.h"
#include "screens/settings/LanguageButton.h"

namespace flonk {

LanguageUI::LanguageUI() : Modal(640, defaultOrder + 1) {
    AddTitle("language");
    auto ui = Ui(card);
    auto languages = ui.Well("languages").Grid(2);
    for (const std::string& code : LanguageManager::GetLanguageCodes())
        languages.Add<LanguageButton>("languageButton." + code, code);
    ui.Button("doneButton", "done").OnClick({this, &LanguageUI::DoneButtonPressed});
}

} // namespace flonk
