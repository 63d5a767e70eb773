#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace flonk {

enum class LogLevel { Info, Warning, Error };

// A line that starts with "***" says that an expectation broke. Errors are for faults of the program or its assets,
// and so is a line that starts with "error:".
void WriteLog(LogLevel level, std::string text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Turns the output to the terminal on or off. It has no effect once the output is pinned.
void SetLogOutput(bool on);
void PinLogOutput(bool on);

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line logged while it exists, whether the output is on or not.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<LogLine> Take() { return std::exchange(lines, {}); }
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }

    // The errors and the lines that start with "***" or "error:".
    std::vector<std::string> Problems() const;

private:
    friend void WriteLog(LogLevel level, std::string text);
    std::vector<LogLine> lines;
};

} // namespace flonk
