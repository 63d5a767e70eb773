/*
 * Keeps suites by name and hands one back only while it is fresh. A look-up leaves stale entries
 * where they are.
 */
#include "hub/levels/WebLevelSuiteCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace flonk {

// The limit is 30 * 60 = 1800 seconds. The result points into `entries`, so it must not be kept
// across a call to CacheWebLevelSuite.
const WebLevelSuiteCache::Entry* WebLevelSuiteCache::FindFresh(const std::string& cacheName) const {
    const auto found = std::ranges::find(entries, cacheName, &Entry::cacheName);
    const bool isFresh =
        found != entries.end() && !Time::HasRealPassed(found->time, minLoadWebLevelSuiteDeltaMinutes * 60);
    return isFresh ? &*found : nullptr;
}

void WebLevelSuiteCache::CacheWebLevelSuite(const std::string& cacheName, std::shared_ptr<LevelSuite> suite,
                                            std::vector<CloudChapterLevelStatSpec> levelStats) {
    if (entries.size() == maxWebLevelSuiteCacheCount) {
        Log("CacheWebLevelSuite removing stale {} {}", entries.front().cacheName,
            static_cast<float>(entries.front().time));
        entries.erase(entries.begin());
    }
    // Dropping the name's earlier entry keeps names unique, and adding at the back keeps the
    // oldest first.
    std::erase_if(entries, [&](const Entry& entry) { return entry.cacheName == cacheName; });
    entries.push_back({cacheName, std::move(suite), std::move(levelStats), Time::Real()});
}

} // namespace flonk
