#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on text. All text in the game is UTF-8; a "character" here is a code point.
namespace flonk::Text {

// Malformed bytes come out as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
// The text with its malformed bytes replaced.
std::string Repair(std::string_view text);
std::size_t Length(std::string_view text);
// The first `count` characters.
std::string Left(std::string_view text, std::size_t count);

// These know the Latin-1 and Cyrillic letters, which covers the game's languages.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string TrimStart(std::string_view text);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empties = EmptyPieces::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The number, if the whole text (blanks around it aside) is one that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<unsigned> ParseUnsigned(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace flonk::Text
