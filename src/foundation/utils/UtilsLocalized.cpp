// The foundation's only calls up into the hub: texts that need the player's language.

#include <cmath>

#include "foundation/utils/Utils.h"
#include "hub/language/Localize.h"

namespace flonk::Utils {

std::string GetWordyTimerString(DateTime dateTime) {
    const TimeSpan left = dateTime - DateTime::UtcNow();
    if (left.TotalSeconds() <= 0)
        return {};
    // Days start above 12 hours because only then do they round to at least 1: 12.5 hours are 0.52
    // days, shown as 1 day. At exactly 12 hours the text still counts hours.
    if (left.TotalHours() > 12)
        return Localize("1 day", "2 days", static_cast<unsigned>(std::lrint(left.TotalDays())));
    if (left.TotalHours() > 1)
        return Localize("1 hour", "2 hours", static_cast<unsigned>(std::lrint(left.TotalHours())));
    // Rounded up, unlike the days and hours, so the last 20 seconds read as 1 minute and not as 0.
    return Localize("1 minute", "2 minutes", static_cast<unsigned>(std::ceil(left.TotalMinutes())));
}

std::string GetLevelPlayStatusText(unsigned playCount) {
    if (playCount == 0)
        return Localize("you haven't played this level yet");
    return Localize("you've played this level 1 time", "you've played this level 2 times", playCount);
}

} // namespace flonk::Utils
