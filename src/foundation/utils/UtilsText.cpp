/*
 * Formats numbers, cleans and checks typed text, and rewrites text for the server or for play.
 * Most of the work is a chain of replacements in which each step sees the result of the one
 * before, so their order is part of the behaviour. The regular expressions are static and built
 * once, on first use.
 */
#include <utility>

#include <fmt/core.h>

#include "engine/data/Regex.h"
#include "engine/data/Text.h"
#include "engine/platform/Device.h"
#include "foundation/utils/Utils.h"

namespace flonk::Utils {
namespace {

std::string_view GroupSeparator(std::string_view language) {
    for (const std::string_view withPoints : {"da", "de", "el", "es", "id", "it", "nl", "pt", "ro", "tr"})
        if (language == withPoints)
            return ".";
    // These languages get a no-break space, which keeps a number from being split over two lines.
    for (const std::string_view withSpaces : {"bg", "cs", "fi", "fr", "hu", "nb", "pl", "ru", "sk", "sv", "uk"})
        if (language == withSpaces)
            return "\u00a0";
    return ",";
}

// A stem counts anywhere, even across blanks, so none may occur in or between the words of a generated level name.
bool HasProfaneStem(std::string_view text) {
    static const Regex stems("(?:fuck|shit|cunt|bitch|asshole|whore|nigger|faggot|cocksuck)", Regex::Case::Ignored);
    return stems.IsMatch(text);
}

std::string ReadLookalikesAsLetters(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> lookalikes[] = {
        {"1", "i"}, {"2", "z"}, {"3", "e"}, {"4", "a"}, {"5", "s"}, {"6", "g"},
        {"7", "t"}, {"0", "o"}, {"@", "a"}, {"$", "s"}, {"&", "e"}, {"()", "o"}};
    for (const auto& [lookalike, letter] : lookalikes)
        text = Text::Replace(text, lookalike, letter);
    return text;
}

} // namespace

std::string GetUintString(unsigned value) {
    const std::string_view separator = GroupSeparator(Device::Language());
    if (value < 1000)
        return std::to_string(value);
    // Recurses on the thousands and pads the last group: 1234567 becomes "1", "234" and "567", and
    // 1005 keeps its zeros as "1,005" in English.
    return fmt::format("{}{}{:03}", GetUintString(value / 1000), separator, value % 1000);
}

std::string SanitizeInput(std::string_view text, bool trimLeadingSpacesOnly) {
    static const Regex leadingSpace(R"(^\s+)");
    static const Regex outerSpace(R"(^\s+|\s+$)");
    static const Regex quotes(R"("|&quot;)");
    static const Regex spaces(R"(\s+)");
    static const Regex forbidden(R"([^-A-Za-z0-9 _~!@#$%^&*()=+,<.>?/:;'\[\]{}|])");

    // With leading spaces only, a blank at the end survives, though a run of them shrinks to one
    // below: "ab  " becomes "ab ".
    std::string clean = (trimLeadingSpacesOnly ? leadingSpace : outerSpace).Replace(text, "");
    // Must come before the forbidden characters go, or double quotes would be dropped instead of
    // becoming apostrophes.
    clean = quotes.Replace(clean, "'");
    // The string is built by length because a "\0" literal would convert to an empty one. The
    // blank it leaves is merged with its neighbours below.
    clean = Text::Replace(clean, std::string(1, '\0'), " ");
    clean = Text::Replace(clean, "\\", "");
    clean = spaces.Replace(clean, " ");
    return forbidden.Replace(clean, "");
}

bool IsStringOffensive(std::string_view text) {
    static const Regex separators("[^A-Za-z0-9]");
    // The two checks need different input. The first drops separators, so "a-b c" is read as
    // "abc". The second keeps them, since signs such as "@" and "$" stand for letters there:
    // "b4$3" is read as "base".
    return HasProfaneStem(separators.Replace(text, "")) || HasProfaneStem(ReadLookalikesAsLetters(std::string(text)));
}

std::string EscapeJsonDataForWeb(std::string_view json) {
    return Text::Replace(Text::Replace(json, R"(\")", "&quot;"), R"(\\)", "&Backslash;");
}

std::string UnescapeJsonDataFromWeb(std::string_view text) {
    return Text::Replace(Text::Replace(text, "&Backslash;", R"(\\)"), "&quot;", R"(\")");
}

std::string IgpayAtinlay(std::string_view input) {
    // The first group is what moves to the end, the second the rest from a vowel on: "string"
    // becomes "ingstray" and "quick" becomes "ickquay". A word without a, e, i, o or u, such as
    // "my", does not match and stays.
    static const Regex word(R"(\b(qu|y|[aeiou]+[^\W\daeiou]+|[^\W\daeiouy]*)([aeiou][a-z']*))", Regex::Case::Ignored);
    return word.Replace(input, "$2$1ay");
}

} // namespace flonk::Utils
