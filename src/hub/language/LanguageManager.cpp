/*
 * Turns English texts into those of the active language by way of shared ids. Tables are loaded on
 * first use and kept in languageDataMap, and activeLanguageData points into that map. The Localize
 * methods all end in Translate, which returns the English and notes the key when no translation is
 * found. SetLanguageCode changes the table and then has the scene's localizers fetch their texts
 * again.
 */
#include "hub/language/LanguageManager.h"

#include "engine/data/Regex.h"
#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/SettingKeys.h"
#include "hub/language/LanguageLocalizer.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

constexpr char pigLatinCode[] = "x-pig-latin";

// A code counts as known only if it is listed here, and GetLanguageCodes keeps this order. A new
// language needs a row here as well as its table.
constexpr std::pair<const char*, const char*> languageCodeNameMap[] = {
    {"en", "English"}, {"es", "Español"}, {"ru", "Русский"}, {pigLatinCode, "Igpay Atinlay"}};

const std::vector<std::string> languageLabelAlts{"language", "idioma", "языковой"};

// Newcomers are spared: they would take it for a broken game.
bool IsTimeForAprilFool() {
    const DateTime today = DateTime::Now();
    // On April 1 the constructor can get here, so the player data manager has to be available by
    // then.
    return today.Month() == 4 && today.Day() == 1 &&
           GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(levelSources::mainChapters) > 1;
}

} // namespace

LanguageManager::LanguageManager() {
    // The English table is needed in every language, since its texts are the keys. Without it IdOf
    // finds nothing and all texts stay English.
    if (const LanguageData* english = LoadLanguageData(defaultLanguageCode))
        for (const LanguageDatum& entry : english->Entries())
            defaultLanguageIdMap[entry.value] = entry.id;

    const std::string stored = Settings::GetString(settingKeys::languageCode);
    const bool wantsEnglish = stored.empty() || stored == defaultLanguageCode;
    // The joke language is not written to the settings here, so the stored choice survives the
    // day.
    SetLanguageCode(wantsEnglish && IsTimeForAprilFool() ? pigLatinCode : stored, true);
}

// The pointers stay good while more languages are loaded, because a std::map does not move its
// elements. A table that could not be loaded is not remembered, so the next call tries again.
const LanguageData* LanguageManager::LoadLanguageData(const std::string& languageCode) {
    if (const auto loaded = languageDataMap.find(languageCode); loaded != languageDataMap.end())
        return &loaded->second;
    const auto tableText = Resources::LoadText("LanguageData/" + languageCode + ".tsv");
    return tableText ? &languageDataMap.emplace(languageCode, *tableText).first->second : nullptr;
}

std::string LanguageManager::GetActiveCharacters() const {
    std::set<char32_t> characters;
    const auto gather = [&](const std::string& text) {
        for (const char32_t character : Text::Decode(text))
            characters.insert(character);
    };
    if (activeLanguageData)
        for (const LanguageDatum& entry : activeLanguageData->Entries())
            gather(entry.value);
    // The English texts count too, because any of them may appear where a translation is lacking.
    for (const auto& [english, id] : defaultLanguageIdMap)
        gather(english);
    return Text::Encode(std::u32string(characters.begin(), characters.end()));
}

void LanguageManager::SetLanguageCode(const std::string& newLanguageCode, bool quiet) {
    activeLanguageCode = CanSwitchToNonDefaultLanguageCode(newLanguageCode) ? newLanguageCode : defaultLanguageCode;
    // Null if the table cannot be loaded. The code stays active even so, and lookups fall back to
    // English.
    activeLanguageData = LoadLanguageData(activeLanguageCode);
    if (quiet || !Scene::Exists())
        return;
    for (const auto& localizer : Scene::Current().Root().FindAll<LanguageLocalizer>())
        localizer->Refresh();
}

// 0 means that the text has no id, so a table cannot use 0 for a text that is to be translated.
unsigned LanguageManager::IdOf(const std::string& defaultString) const {
    const auto found = defaultLanguageIdMap.find(defaultString);
    return found == defaultLanguageIdMap.end() ? 0 : found->second;
}

std::string LanguageManager::GetLocalizedStringById(unsigned locId) const {
    if (ActiveLanguageIsDefault() || !activeLanguageData || locId == 0)
        return "";
    const std::string* text = activeLanguageData->Find(locId);
    return text ? *text : "";
}

std::string LanguageManager::Translate(const std::string& key, const std::string& fallback) {
    // Leaves before anything is noted, so playing in English adds nothing to untranslated.
    if (key.empty() || ActiveLanguageIsDefault())
        return fallback;
    std::string translation = GetLocalizedStringById(IdOf(key));
    if (!translation.empty())
        return translation;
    untranslated.insert(key);
    return fallback;
}

std::string LanguageManager::LocalizeString(const std::string& defaultString) {
    return Translate(defaultString, defaultString);
}

std::string LanguageManager::LocalizeNewlineString(const std::string& defaultString) {
    // "Press\nstart" is looked up as "Press start", but if that fails the text comes back with its
    // line break.
    return Translate(Text::Replace(defaultString, "\n", " "), defaultString);
}

std::string LanguageManager::LocalizeEmbeddedNumberString(const std::string& pluralString, unsigned number) {
    // The lookup comes before the number goes in, as the tables hold only the form with the 2. "2
    // keys left" is translated first, and then its 2 becomes, say, 5.
    return ReplacePluralNumberInString(LocalizeString(pluralString), number);
}

std::string LanguageManager::LocalizeEmbeddedNumberString(const std::string& singularString,
                                                          const std::string& pluralString, unsigned number) {
    // Only 1 takes the singular, which is returned without any replacement; 0 takes the plural.
    return number == 1 ? LocalizeString(singularString) : LocalizeEmbeddedNumberString(pluralString, number);
}

std::string LanguageManager::LocalizeEmbeddedNumberNewlineString(const std::string& pluralString, unsigned number) {
    return ReplacePluralNumberInString(LocalizeNewlineString(pluralString), number);
}

std::string LanguageManager::LocalizeEmbeddedNumberNewlineString(const std::string& singularString,
                                                                 const std::string& pluralString, unsigned number) {
    return number == 1 ? LocalizeNewlineString(singularString)
                       : LocalizeEmbeddedNumberNewlineString(pluralString, number);
}

std::string LanguageManager::ReplacePluralNumberInString(const std::string& pluralString, unsigned number) {
    // The word boundaries spare a 2 inside a longer number: with 7, "2 of 12" becomes "7 of 12".
    static const Regex loneTwo(R"(\b2\b)");
    return loneTwo.Replace(pluralString, Utils::GetUintString(number));
}

bool LanguageManager::LocalizedStringExists(const std::string& defaultString, bool checkDefault) const {
    if (defaultString.empty())
        return false;
    if (checkDefault)
        return defaultLanguageIdMap.contains(defaultString);
    // With English active, any text that is not empty passes, even one that the English table
    // lacks. Unlike Translate, this check notes nothing as untranslated.
    return ActiveLanguageIsDefault() || !GetLocalizedStringById(IdOf(defaultString)).empty();
}

std::vector<std::string> LanguageManager::TakeUntranslated() {
    // The set is emptied as it is read, so a text appears again only if a later lookup fails.
    const std::set<std::string> taken = std::exchange(untranslated, {});
    return {taken.begin(), taken.end()};
}

std::vector<std::string> LanguageManager::GetLanguageCodes() {
    std::vector<std::string> codes;
    for (const auto& [code, name] : languageCodeNameMap)
        codes.push_back(code);
    return codes;
}

std::string LanguageManager::GetLanguageDisplayName(const std::string& languageCode) {
    for (const auto& [code, name] : languageCodeNameMap)
        if (code == languageCode)
            return name;
    return "";
}

std::string LanguageManager::GetDeviceLanguageCode() {
    return Device::Language();
}

bool LanguageManager::CanSwitchToNonDefaultLanguageCode(const std::string& newLanguageCode) {
    // English is refused as well, which does no harm in SetLanguageCode, where a refusal leads to
    // English anyway.
    return newLanguageCode != defaultLanguageCode && !GetLanguageDisplayName(newLanguageCode).empty();
}

const std::vector<std::string>& LanguageManager::GetLanguageLabelAlts() {
    return languageLabelAlts;
}

} // namespace flonk
