#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "hub/language/LanguageData.h"

namespace flonk {

// Translates English texts: the English table gives a text's id, and the active language's table gives the id's
// text. Wherever a step fails, the English stands. In a text with a number, a lone 2 marks the number's place.
class LanguageManager {
public:
    static constexpr char defaultLanguageCode[] = "en";

    // Starts in the stored language; on April 1, English turns to Pig Latin for players past the first chapter.
    LanguageManager();

    // An unknown code means English. Unless quiet, every localizer of the scene is refreshed, hidden ones too. The
    // hub's operation of the same name also stores the choice.
    void SetLanguageCode(const std::string& newLanguageCode, bool quiet);

    std::string LocalizeString(const std::string& defaultString);
    std::string LocalizeEmbeddedNumberString(const std::string& pluralString, unsigned number);
    std::string LocalizeEmbeddedNumberString(const std::string& singularString, const std::string& pluralString,
                                             unsigned number);

    // For texts with line breaks, which the tables write as spaces.
    std::string LocalizeNewlineString(const std::string& defaultString);
    std::string LocalizeEmbeddedNumberNewlineString(const std::string& pluralString, unsigned number);
    std::string LocalizeEmbeddedNumberNewlineString(const std::string& singularString, const std::string& pluralString,
                                                    unsigned number);

    static std::string ReplacePluralNumberInString(const std::string& pluralString, unsigned number);

    // Empty while English is active, and for an id that the active table lacks.
    std::string GetLocalizedStringById(unsigned locId) const;

    // Whether the English table has the text or, without checkDefault, whether the active language does.
    bool LocalizedStringExists(const std::string& defaultString, bool checkDefault) const;

    // The texts looked up in vain since the last call.
    std::vector<std::string> TakeUntranslated();

    // Every character that the active language's texts use, each once, in no order: what text in play may show.
    std::string GetActiveCharacters() const;

    const std::string& GetActiveLanguageCode() const { return activeLanguageCode; }
    bool ActiveLanguageIsDefault() const { return activeLanguageCode == defaultLanguageCode; }
    std::string GetActiveLanguageDisplayName() const { return GetLanguageDisplayName(activeLanguageCode); }

    static std::vector<std::string> GetLanguageCodes();
    static std::string GetLanguageDisplayName(const std::string& languageCode); // empty for an unknown code
    static std::string GetDeviceLanguageCode();
    static bool CanSwitchToNonDefaultLanguageCode(const std::string& newLanguageCode);

    // The word "language" in each of the real languages.
    static const std::vector<std::string>& GetLanguageLabelAlts();

private:
    const LanguageData* LoadLanguageData(const std::string& languageCode);
    unsigned IdOf(const std::string& defaultString) const;
    std::string Translate(const std::string& key, const std::string& fallback);

    std::string activeLanguageCode = defaultLanguageCode;
    const LanguageData* activeLanguageData = nullptr;
    std::map<std::string, LanguageData> languageDataMap;
    std::unordered_map<std::string, unsigned> defaultLanguageIdMap;
    std::set<std::string> untranslated;
};

} // namespace flonk
