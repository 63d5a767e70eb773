/*
 * Sends each line to the terminal, if that is on, and to every living capture, through state
 * shared by the whole process.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace flonk {
namespace {

bool outputOn = true;
bool outputPinned = false;
// Plain pointers hold here because a capture cannot be copied, adds itself when built and takes
// itself out when destroyed.
std::vector<LogCapture*> captures;

} // namespace

void WriteLog(LogLevel level, std::string text) {
    if (outputOn)
        std::fprintf(stderr, "%s\n", text.c_str());
    for (LogCapture* capture : captures)
        capture->lines.push_back({level, text});
}

void SetLogOutput(bool on) {
    if (!outputPinned)
        outputOn = on;
}

// Unlike SetLogOutput(), this still works after a pin, so a later pin replaces an earlier one.
void PinLogOutput(bool on) {
    outputOn = on;
    outputPinned = true;
}

LogCapture::LogCapture() {
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::erase(captures, this);
}

int LogCapture::Count(std::string_view fragment) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Problems() const {
    std::vector<std::string> problems;
    for (const LogLine& line : lines)
        if (line.level == LogLevel::Error || line.text.starts_with("***") || line.text.starts_with("error:"))
            problems.push_back(line.text);
    return problems;
}

} // namespace flonk
