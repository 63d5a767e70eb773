/*
 * Checks small helpers against tables of input and expected output: dates and timers, typed text,
 * wire formats, resolution endings, colours and paths. Edge cases stand beside the plain ones. The
 * tests of Utils use the game fixture, whose log they can count; the last three need no engine.
 */
#include "foundation/utils/Utils.h"

#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "foundation/utils/HSVColor.h"
#include "foundation/utils/MathPath.h"
#include "foundation/utils/RezName.h"
#include "support/GameTest.h"

namespace flonk {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using UtilsTest = GameTest;

TEST_F(UtilsTest, TimestampsReadBackAndAnythingElseIsTheLargestDate) {
    EXPECT_EQ(Utils::DateTimeToTimestampString(Utils::TimestampStringToDateTime("20270105.030459")), "20270105.030459");
    EXPECT_EQ(Utils::GetTimestampDateString("20270105.030459"), "20270105");
    int count = 0;
    // In turn: empty, no dot, a leading space, month 13, hour 24 and year 0. The two calls
    // together add one log line per text.
    for (const char* text :
         {"", "20270105030459", " 20270105.030459", "20271305.030459", "20270105.240000", "00000101.000000"}) {
        EXPECT_EQ(Utils::TimestampStringToDateTime(text), DateTime::Max()) << text;
        EXPECT_EQ(Utils::GetTimestampDateString(text), "");
        EXPECT_EQ(log.Count("input string format invalid"), ++count);
    }
}

TEST_F(UtilsTest, TimersAndNumbers) {
    EXPECT_EQ(Utils::GetHMSTimerString(9), "0:09");
    EXPECT_EQ(Utils::GetHMSTimerString(3599), "59:59");
    EXPECT_EQ(Utils::GetHMSTimerString(3600), "1:00:00");

    // 36 hours are 1.5 days and 60 are 2.5; both come out as 2, a tie going to the even number.
    // Minutes are rounded up, so 36 seconds already make one.
    const std::pair<double, const char*> hoursLeft[] = {{0, ""},         {0.01, "1 minute"}, {1, "60 minutes"},
                                                        {1.2, "1 hour"}, {12, "12 hours"},   {13, "1 day"},
                                                        {36, "2 days"},  {60, "2 days"}};
    for (const auto& [hours, text] : hoursLeft)
        EXPECT_EQ(Utils::GetWordyTimerString(DateTime::UtcNow().AddHours(hours)), text);

    EXPECT_EQ(Utils::GetUintString(999), "999");
    EXPECT_EQ(Utils::GetLevelPlayStatusText(1234567), "you've played this level 1,234,567 times");
    Device::SetLanguage("es");
    EXPECT_EQ(Utils::GetUintString(123456), "123.456");
}

TEST_F(UtilsTest, TypedNamesAreCleanedAndChecked) {
    // Double quotes, also as an entity, become single ones and the line break a space; backslash,
    // zero byte, backtick and ñ are dropped. With true, one space at the end survives.
    EXPECT_EQ(Utils::SanitizeInput(" \t\"a\"\n&quot;b\\\0 c`ñ "s, false), "'a' 'b c");
    EXPECT_EQ(Utils::SanitizeInput("  a \t ", true), "a ");
    const std::string marks = "_~!@#$%^&*()-=+,<.>?/:;'[]{}|";
    EXPECT_EQ(Utils::SanitizeInput(marks, false), marks);

    // Case, dots, spaces and hyphens hide nothing, nor do $ for s, 1 for i or () for o. Harmless
    // words that merely contain a shorter one pass below.
    for (const char* name : {"S.h i-T", "my$h1tty level", "wh()re"})
        EXPECT_TRUE(Utils::IsStringOffensive(name)) << name;
    for (const char* name : {"s h 1 t", "grassy cockatoo molasses"})
        EXPECT_FALSE(Utils::IsStringOffensive(name)) << name;
}

TEST_F(UtilsTest, WireFormats) {
    const std::string json = R"({"extra":"{\"a\":\"b\\\"c\"}","path":"d\\"})";
    // Three backslashes and a quote become both entities, one backslash and a quote only the
    // quote's. This goes by characters, not by JSON: the end of the path value is swapped too, and
    // unescaping restores it.
    const std::string escaped = R"({"extra":"{&quot;a&quot;:&quot;b&Backslash;&quot;c&quot;}","path":"d\&quot;})";
    EXPECT_EQ(Utils::EscapeJsonDataForWeb(json), escaped);
    EXPECT_EQ(Utils::UnescapeJsonDataFromWeb(escaped), json);
    EXPECT_EQ(Utils::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Even empty text is padded to a block of 16 bytes, which make 24 Base64 digits.
    EXPECT_EQ(Utils::Encrypt("", "pass").size(), 24u);
    EXPECT_EQ(Utils::IgpayAtinlay("quick string"), "ickquay ingstray");
}

TEST_F(UtilsTest, OnlyConfiguredStoreLinksOpen) {
    std::vector<std::string> opened;
    Device::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    // Nothing is configured yet, so no link opens.
    Utils::LaunchAppStore();
    Config::Get().storeLink = "test.flonk";
    Config::Get().mossgladeStoreLink = "https://example.test/mossglade";
    Utils::LaunchAppStore();
    Utils::LaunchAppStoreMossglade();
    EXPECT_THAT(opened, testing::ElementsAre("market://details?id=test.flonk", "https://example.test/mossglade"));
}

TEST(RezName, SplitsOnlyKnownEndings) {
    // An ending counts only if it is known and leaves a name before it, so _2x alone stays whole.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"tile_2x", "tile", 1}, {"t_qx", "t", -2}, {"_2x", "_2x", 0}, {"tile_3x", "tile_3x", 0}};
    for (const auto& [combo, base, factor] : cases) {
        EXPECT_EQ(RezName(combo).baseName, base);
        EXPECT_EQ(RezName(combo).rezFactor, factor);
    }
}

TEST(HSVColor, ConvertsBothWaysRoundTheCircleAndBlendsTheShortWay) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const HSVColor back(HSVColor(degrees / 360.0f, 0.5f, 0.8f, 0.3f).ToColor());
        EXPECT_NEAR(back.h * 360, degrees, 1e-2);
        EXPECT_NEAR(back.s, 0.5f, 1e-5);
        EXPECT_EQ(back.a, 0.3f);
    }
    EXPECT_FLOAT_EQ(HSVColor(Color{1, 1, 0}).h, 1 / 6.0f);
    // A hue of 1 is red again, as 0 is, but anything past 1 gives black.
    EXPECT_EQ(HSVColor(1, 1, 1).ToColor(), Color::Hex(0xff0000));
    EXPECT_EQ(HSVColor(1.01f, 1, 1).ToColor(), Color::Black());

    // The short way from 0.9 to 0.1 leads up through 1, a distance of 0.2: 0.9 + 0.75 * 0.2 =
    // 1.05, which wraps to 0.05.
    EXPECT_NEAR(HSVColor::Lerp({0.9f, 1, 1}, {0.1f, 1, 1}, 0.75f).h, 0.05f, 1e-5);
    // Black has no hue or saturation of its own and takes both from the other colour; white,
    // below, takes only the hue and blends its saturation to 0.5.
    EXPECT_EQ(HSVColor::Lerp({0.2f, 0, 0}, {0.5f, 1, 1}, 0.5f).ToString(), "H:0.5 S:1 V:0.5");
    EXPECT_EQ(HSVColor::Lerp({0.2f, 0, 1}, {0.5f, 1, 1}, 0.5f).ToString(), "H:0.5 S:0.5 V:1");

    LogCapture log;
    HSVColor::Test();
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines())
        lines.push_back(line.text);
    EXPECT_THAT(lines, ElementsAre("red: H:0 S:1 V:1", "green: H:0.33333334 S:1 V:1", "blue: H:0.6666667 S:1 V:1",
                                   "grey: H:0 S:0 V:0.5", "white: H:0 S:0 V:1", "H:0.75 S:0.5 V:0.8"));
}

TEST(MathPath, PathsPassThroughTheirPoints) {
    const MathPathBezierCubic cubic({0, 0}, {0, 4}, {4, 4}, {4, 0});
    // The two parts share the range evenly, so 0.25 is the middle of the first line. Unclamped, -1
    // is -2 on that line's own scale, hence x = -4.
    const MathPathComposite corner(
        {std::make_shared<MathPathUnitLine>(2, 0), std::make_shared<MathPathLine>(Vec2{2, 0}, Vec2{2, 2})});
    const std::pair<Vec2, Vec2> cases[] = {
        {cubic.GetPoint(0.5f, true), {2, 3}},
        {cubic.GetPoint(2, true), {4, 0}},
        {MathPathBezierQuadratic({0, 0}, {2, 4}, {4, 0}).GetPoint(0.5f, true), {2, 2}},
        {MathPathQuarterUnitCircle(0, 1, 1).GetPoint(2, true), {1, -1}},
        {MathPathQuarterUnitCircle(0, 1, -1).GetPoint(1, true), {-1, -1}},
        {MathPathUnitCircle(0.25f, 2, 1).GetPoint(0.5f, true), {-4, 0}},
        {corner.GetPoint(0.25f, true), {1, 0}},
        {corner.GetPoint(1, true), {2, 2}},
        {corner.GetPoint(-1, false), {-4, 0}},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_LT(Distance(point, expected), 1e-5) << expected.x << ", " << expected.y;
}

} // namespace
} // namespace flonk
