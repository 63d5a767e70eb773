/*
 * Compiles a pattern once through PCRE2, then tests or rewrites texts with it. IsMatch and Replace
 * first pass the text through Text::Repair, because in UTF mode the library rejects malformed
 * input. The compiled pattern is constant and shared by the copies of a Regex, and it is freed
 * with the last of them.
 */
#include "engine/data/Regex.h"

#include "engine/data/Text.h"

// Must come before pcre2.h: it makes the unsuffixed pcre2 names stand for the 8-bit functions,
// which suit UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace flonk {

namespace {

// An empty view may hold a null pointer, which the library refuses.
PCRE2_SPTR Units(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::runtime_error Failure(int code) {
    PCRE2_UCHAR message[160];
    pcre2_get_error_message(code, message, sizeof message);
    return std::runtime_error(std::string("Regex: ") + reinterpret_cast<const char*>(message));
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

Regex::Regex(std::string_view pattern, Case letterCase) {
    // With PCRE2_DOLLAR_ENDONLY, "$" matches only at the very end, not also before a final
    // newline.
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY | (letterCase == Case::Ignored ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Units(pattern), pattern.size(), options, &error, &offset, nullptr);
    if (!code)
        throw Failure(error);
    compiled = std::make_shared<Compiled>(Compiled{{code, pcre2_code_free}});
}

bool Regex::IsMatch(std::string_view rawText) const {
    const std::string text = Text::Repair(rawText);
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    // Zero is a match too: the single offset pair had no room for the pattern's groups. Errors are
    // negative and count as no match.
    return pcre2_match(compiled->code.get(), Units(text), text.size(), 0, 0, match.get(), nullptr) >= 0;
}

std::string Regex::Replace(std::string_view rawText, std::string_view replacement) const {
    constexpr std::uint32_t options =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
    const std::string text = Text::Repair(rawText);
    std::string result(text.size() + 1, '\0');

    // A result that does not fit comes back with the length it needs, so this runs twice at most.
    int outcome = PCRE2_ERROR_NOMEMORY;
    for (int attempt = 0; attempt < 2 && outcome == PCRE2_ERROR_NOMEMORY; ++attempt) {
        // Goes in as the room in the buffer, and comes out as the length without the closing zero,
        // or as the room needed with it. Replacing "a" by "bbb" starts with 2 bytes, learns that 4
        // are needed and ends with 3.
        PCRE2_SIZE length = result.size();
        outcome = pcre2_substitute(compiled->code.get(), Units(text), text.size(), 0, options, nullptr, nullptr,
                                   Units(replacement), replacement.size(),
                                   reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
        if (outcome < 0 && outcome != PCRE2_ERROR_NOMEMORY)
            break;
        result.resize(length);
    }
    if (outcome < 0)
        throw Failure(outcome);
    return result;
}

} // namespace flonk
