#include "events/schedule/EventSpec.h"

#include <future>
#include <map>

#include "engine/base/Reset.h"

namespace flonk::detail {
namespace {

struct EarlyReading {
    SpecListReader reader;
    std::future<SpecListReading> reading;
};

// Only the main thread touches this; each reading runs on a thread of its own.
std::map<std::string, EarlyReading> earlyReadings;

// Waits for any reading still under way, as its futures end.
const OnReset forgetEarlyReadings([] { earlyReadings.clear(); });

} // namespace

void StartReading(const std::string& folder, SpecListReader reader) {
    earlyReadings.insert_or_assign(folder, EarlyReading{reader, std::async(std::launch::async, reader, folder)});
}

std::optional<SpecListReading> TakeEarlyReading(const std::string& folder, SpecListReader reader) {
    const auto early = earlyReadings.find(folder);
    if (early == earlyReadings.end() || early->second.reader != reader)
        return std::nullopt;
    SpecListReading reading = early->second.reading.get();
    earlyReadings.erase(early);
    return reading;
}

} // namespace flonk::detail
