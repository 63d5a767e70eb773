/*
 * Converts between dates and timestamp texts, formats countdowns and runs one stopwatch. Both
 * readers of timestamps go through ParseTimestamp, so they accept the same texts. The stopwatch
 * state is shared by all callers: a restart by one moves the start for the others too.
 */
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/Regex.h"
#include "engine/data/Text.h"
#include "engine/scene/Time.h"
#include "foundation/utils/Utils.h"

namespace flonk::Utils {
namespace {

double stopwatchStart = 0;
std::string stopwatchInfo;

// Puts the file's globals back to their first values on an engine reset, so that no start time is
// carried over.
const OnReset forgetStopwatch([] {
    stopwatchStart = 0;
    stopwatchInfo.clear();
});

std::optional<DateTime> ParseTimestamp(std::string_view timestamp) {
    static const Regex shape(R"(^[0-9]{8}\.[0-9]{6}$)");
    // The shape is checked first because the lambda below dereferences ParseInt's result without a
    // test; after this it only gets digits.
    if (!shape.IsMatch(timestamp))
        return std::nullopt;
    const auto number = [&](std::size_t first, std::size_t digits) {
        return *Text::ParseInt(timestamp.substr(first, digits));
    };
    // Position 8 holds the dot, so the time starts at 9: "20270131.235959" gives 2027, 1, 31, 23,
    // 59, 59.
    return DateTime::FromParts(number(0, 4), number(4, 2), number(6, 2), number(9, 2), number(11, 2), number(13, 2));
}

} // namespace

std::string DateTimeToTimestampString(DateTime dateTime) {
    return fmt::format("{}{:02}{:02}.{:02}{:02}{:02}", dateTime.Year(), dateTime.Month(), dateTime.Day(),
                       dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

DateTime TimestampStringToDateTime(std::string_view timestamp) {
    if (const auto dateTime = ParseTimestamp(timestamp))
        return *dateTime;
    flonk::Log("TimestampStringToDateTime input string format invalid, returning max datetime");
    return DateTime::Max();
}

std::string GetTimestampDateString(std::string_view timestamp) {
    return ParseTimestamp(timestamp) ? std::string(timestamp.substr(0, 8)) : std::string();
}

std::string GetLocalTimestamp() {
    return DateTimeToTimestampString(DateTime::Now());
}

std::string GetHMSTimerString(unsigned timerSeconds) {
    if (timerSeconds < 3600)
        return fmt::format("{}:{:02}", timerSeconds / 60, timerSeconds % 60);
    // 3725 seconds give "1:02:05". The minutes are taken modulo 60 because the hours already hold
    // the rest.
    return fmt::format("{}:{:02}:{:02}", timerSeconds / 3600, timerSeconds / 60 % 60, timerSeconds % 60);
}

void StopwatchReset(bool, std::string nextInfo) {
    stopwatchStart = Time::Real();
    stopwatchInfo = std::move(nextInfo);
}

float StopwatchDelta(bool reset, std::string_view info) {
    // Subtracted as doubles and only then narrowed, since a float would lose fractions of a second
    // once the clock is large.
    const auto seconds = static_cast<float>(Time::Real() - stopwatchStart);
    if (!info.empty())
        flonk::Log("stopwatch {} {}", seconds, info);
    if (reset)
        stopwatchStart = Time::Real();
    return seconds;
}

void Log(std::string_view) {}

void WriteLogFile() {}

} // namespace flonk::Utils
