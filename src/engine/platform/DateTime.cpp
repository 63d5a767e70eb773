/*
 * Holds a date as one count of milliseconds since the start of year 1, kept from 0 to
 * lastMillisecond. FromIso parses text and passes the parts to FromParts, which checks them and
 * builds the count. The getters go the other way: Calendar turns whole days into a date, and
 * division with remainder gives the time of day. AddSeconds keeps its result within the range.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/platform/DateClock.h"
#include "engine/platform/Device.h"

namespace flonk {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t millisecondsPerDay = 86'400'000;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
// One millisecond before the year 10000 begins, so the last moment of 31 December 9999.
constexpr std::int64_t lastMillisecond =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay).count() * millisecondsPerDay - 1;

chrono::year_month_day Calendar(std::int64_t milliseconds) {
    // The division drops the time of day. It rounds toward zero, which is right only because the
    // count is never negative.
    return firstDay + chrono::days(milliseconds / millisecondsPerDay);
}

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

} // namespace

DateTime DateTime::Max() {
    return DateTime(lastMillisecond);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31))
        return std::nullopt;
    // A day of 31 gets this far for every month; ok() then refuses 31 April, or 29 February
    // outside a leap year.
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok() || !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59))
        return std::nullopt;
    const std::int64_t days = (chrono::sys_days(date) - firstDay).count();
    // 01:00:00 on 2 January of year 1 gives 86'400'000 + 3'600'000 = 90'000'000. The time of day
    // is at most 86'399'000, so it fits an int.
    return DateTime(days * millisecondsPerDay + ((hour * 60 + minute) * 60 + second) * 1000);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    // sscanf sets `used` only after matching everything up to the Z. It stays -1 for text that
    // breaks off early, and falls short of the size if anything follows the Z.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = -1;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute, &second,
                &used);
    if (used != static_cast<int>(text.size()))
        return std::nullopt;
    return FromParts(year, month, day, hour, minute, second);
}

DateTime DateTime::Now() {
    return DateClock::Local();
}

DateTime DateTime::UtcNow() {
    return DateClock::Universal();
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(milliseconds).day()));
}

int DateTime::Hour() const {
    // For 90'000'000 this is 25 whole hours, and 25 % 24 = 1.
    return static_cast<int>(milliseconds / 3'600'000 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(milliseconds / 60'000 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(milliseconds / 1000 % 60);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(Calendar(milliseconds)).c_encoding());
}

std::string DateTime::ToShortDateString() const {
    const std::string& language = Device::Language();
    if (language == "en")
        return fmt::format("{}/{}/{}", Month(), Day(), Year());
    // 5 March 2027 becomes "05.03.2027" in German and "05/03/2027" in French, against "3/5/2027"
    // in English.
    return fmt::format("{0:02}{3}{1:02}{3}{2}", Day(), Month(), Year(),
                       language == "ru" || language == "de" ? '.' : '/');
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr double range = lastMillisecond;
    // Clamping comes before rounding, since llround has no usable result for a value beyond 64
    // bits. It also keeps the sum below from overflowing.
    const std::int64_t step = std::llround(std::clamp(seconds * 1000, -range, range));
    return DateTime(std::clamp<std::int64_t>(milliseconds + step, 0, lastMillisecond));
}

} // namespace flonk
