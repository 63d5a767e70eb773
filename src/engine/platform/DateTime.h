#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace flonk {

// The time between two dates; negative when it runs backwards.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time of day between the years 1 and 9999, without a zone: it is local or
// universal according to where it came from. Arithmetic stops at either end of the range.
class DateTime {
public:
    // The earliest date.
    DateTime() = default;
    static DateTime Max();
    // Nothing for a date that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    // Reads "2027-01-15T12:00:00Z".
    static std::optional<DateTime> FromIso(std::string_view text);

    // The device's local and universal time, from the DateClock.
    static DateTime Now();
    static DateTime UtcNow();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // The date as the device's language writes it in digits.
    std::string ToShortDateString() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t sinceYearOne) : milliseconds(sinceYearOne) {}

    std::int64_t milliseconds = 0;
};

} // namespace flonk
