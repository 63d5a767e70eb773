/*
 * Checks text handling on UTF-8 beyond ASCII and on malformed bytes, number parsing at its limits,
 * and regular expressions over the same kinds of text.
 */
#include "engine/data/Text.h"

#include <gmock/gmock.h>

#include "engine/data/Regex.h"

namespace flonk {
namespace {

TEST(Text, CountsCharactersAndSurvivesMalformedBytes) {
    EXPECT_EQ(Text::Decode("añж€😀"), U"añж€😀");
    EXPECT_EQ(Text::Left("añж€😀!", 5), "añж€😀");
    EXPECT_EQ(Text::ToUpper("año ёж ÷"), "AÑO ЁЖ ÷");
    EXPECT_EQ(Text::ToLower("AÑO ЁЖ ×"), "año ёж ×");
    EXPECT_EQ(Text::Decode("a\xD0"), U"a\uFFFD");
    EXPECT_EQ(Text::Decode("\xC0\xAF\xFF"), U"\uFFFD\uFFFD\uFFFD");
    // These bytes would encode a surrogate, which UTF-8 forbids, so each byte gives a mark of its
    // own.
    EXPECT_EQ(Text::Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Text, SplitsAndParses) {
    EXPECT_THAT(Text::Split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Text::Split(",a,,b,", ',', Text::EmptyPieces::Drop), testing::ElementsAre("a", "b"));
    EXPECT_EQ(Text::ParseInt(" -12 "), -12);
    // The last number is 2 to the power of 32, one more than 32 bits hold.
    for (const char* text : {"", "1x", "1.0", "-1", "4294967296"})
        EXPECT_FALSE(Text::ParseUnsigned(text)) << text;
    EXPECT_FALSE(Text::ParseFloat("nan"));
}

TEST(Regex, KnowsEveryAlphabetAndGrowsItsResult) {
    // The 2 after ж stays, since a Cyrillic letter counts as part of a word.
    EXPECT_EQ(Regex(R"(\b2\b)").Replace("2 ж2 22 (2)", "1,234,567"), "1,234,567 ж2 22 (1,234,567)");
    EXPECT_TRUE(Regex("^ЖУК$", Regex::Case::Ignored).IsMatch("жук"));
    EXPECT_FALSE(Regex("^a$").IsMatch("a\n"));
    EXPECT_TRUE(Regex("b").IsMatch("\xFF b"));
    EXPECT_THROW(Regex("("), std::runtime_error);
}

} // namespace
} // namespace flonk
