/*
 * Gives the date from the system's clock or, once SetVirtual has been called, from a virtual one,
 * with Local adding the zone's offset to whatever Universal says.
 */
#include "engine/platform/DateClock.h"

#include <chrono>
#include <ctime>

#include "engine/base/Reset.h"
#include "engine/scene/Time.h"

namespace flonk::DateClock {

namespace {

struct VirtualClock {
    DateTime start;
    double realTimeAtStart;
    int zoneMinutes;
};

std::optional<VirtualClock> virtualClock;

const OnReset reset([] { virtualClock.reset(); });

double SystemZoneSeconds() {
    // The offset is the one in force now, daylight saving included, and is negative west of
    // Greenwich.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<double>(local.tm_gmtoff);
}

} // namespace

void SetVirtual(DateTime utc, int zoneMinutes) {
    virtualClock = VirtualClock{utc, Time::Real(), zoneMinutes};
}

DateTime Universal() {
    // Started at 12:00:00 when Time::Real() was 5, the clock reads 12:00:30 when it is 35.
    if (virtualClock)
        return virtualClock->start.AddSeconds(Time::Real() - virtualClock->realTimeAtStart);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromParts(1970, 1, 1)->AddSeconds(sinceEpoch.count());
}

DateTime Local() {
    return Universal().AddSeconds(virtualClock ? virtualClock->zoneMinutes * 60 : SystemZoneSeconds());
}

} // namespace flonk::DateClock
