/*
 * Free functions that pass a text on to the LanguageManager held by GameManager; the two that take
 * a number go to its embedded-number lookup, with or without a singular of their own.
 */
#include "hub/language/Localize.h"

#include "hub/GameManager.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

std::string Localize(const std::string& english) {
    return GameManager::GetLanguageManager().LocalizeString(english);
}

std::string Localize(const std::string& plural, unsigned number) {
    return GameManager::GetLanguageManager().LocalizeEmbeddedNumberString(plural, number);
}

std::string Localize(const std::string& singular, const std::string& plural, unsigned number) {
    return GameManager::GetLanguageManager().LocalizeEmbeddedNumberString(singular, plural, number);
}

} // namespace flonk
