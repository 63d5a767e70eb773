/*
 * Converts between UTF-8 and code points and builds the text helpers on that. Length, Left and the
 * case functions decode first, because they count or change whole characters. Trimming, searching,
 * splitting and joining work on the bytes directly, without decoding or repairing them. The number
 * parsers share Parse, which trims first.
 */
#include "engine/data/Text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace flonk::Text {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr std::string_view blanks = " \t\n\v\f\r";

// Takes the first character off the text, or one byte if that is malformed.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits count the bytes of the sequence: 0xE2 has three, so two follow. A stray
    // continuation byte has one, which gives 0 and is refused below.
    const std::size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size())
        return replacementCharacter;
    // Keeps the lead's own bits: with two bytes following, the mask is 0x0F and 0xE2 leaves 2;
    // 0x82 and 0xAC then make it 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        // Only the lead has been taken so far, so decoding resumes at the byte right after it.
        if ((byte & 0xC0) != 0x80)
            return replacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }

    // The smallest value that needs each length. The bytes 0xC0 0x80 give 0, which is below 0x80,
    // and are refused as overlong.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallest[following] || character > 0x10FFFF || isSurrogate)
        return replacementCharacter;
    text.remove_prefix(following);
    return character;
}

// A run of capitals whose small letters lie a fixed distance on.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t distance;
};

// The Latin run breaks between Ö and Ø because the sign × lies there. No shifted letter lands in
// another run, so the case loops need no break.
constexpr Capitals capitals[] = {
    {U'A', U'Z', 0x20}, {U'À', U'Ö', 0x20}, {U'Ø', U'Þ', 0x20}, {U'Ѐ', U'Џ', 0x50}, {U'А', U'Я', 0x20}};

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    // Refuses leftovers, as in "12px", and also "inf" and "nan", which from_chars accepts for a
    // float.
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(leads[following] | character >> 6 * following);
        for (int left = following - 1; left >= 0; --left)
            text += static_cast<char>(0x80 | (character >> 6 * left & 0x3F));
    }
    return text;
}

std::string Repair(std::string_view text) {
    // Decode yields no surrogates and nothing above 0x10FFFF, so the result is well formed; text
    // that already was comes back unchanged.
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Left(std::string_view text, std::size_t count) {
    // Cutting decoded characters cannot split one in the middle, and a count beyond the end gives
    // the whole text.
    return Encode(Decode(text).substr(0, count));
}

std::string ToLower(std::string_view text) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        for (const Capitals& run : capitals) {
            if (character >= run.first && character <= run.last)
                character += run.distance;
        }
    }
    return Encode(characters);
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        for (const Capitals& run : capitals) {
            if (character >= run.first + run.distance && character <= run.last + run.distance)
                character -= run.distance;
        }
    }
    return Encode(characters);
}

std::string TrimStart(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string Trim(std::string_view text) {
    // For a text of blanks only, npos + 1 wraps to 0 and leaves nothing.
    return TrimStart(text.substr(0, text.find_last_not_of(blanks) + 1));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so such a call returns the text as it is.
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos)
            break;
        // The search goes on behind the match, so inserted text is not searched again: "aa" to "a"
        // turns "aaaa" into "aa".
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empties) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t found = text.find(separator);
        const std::string_view piece = text.substr(0, found);
        if (!piece.empty() || empties == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        // Tested after the piece is added, so the rest behind the last separator counts: "a,,b,"
        // split at commas gives "a", "", "b", "" with Keep, and "a", "b" with Drop.
        if (found == std::string_view::npos)
            return pieces;
        text.remove_prefix(found + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<unsigned> ParseUnsigned(std::string_view text) {
    return Parse<unsigned>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

} // namespace flonk::Text
