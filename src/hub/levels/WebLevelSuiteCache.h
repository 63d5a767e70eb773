#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hub/levels/CloudChapterDataSpec.h"
#include "hub/levels/LevelSuite.h"

namespace flonk {

// The last few suites that the server sent, each good for half an hour of real time.
class WebLevelSuiteCache {
public:
    struct Entry {
        std::string cacheName;
        std::shared_ptr<LevelSuite> suite;
        std::vector<CloudChapterLevelStatSpec> levelStats;
        double time = 0;
    };

    // None when it is missing or too old.
    const Entry* FindFresh(const std::string& cacheName) const;

    void CacheWebLevelSuite(const std::string& cacheName, std::shared_ptr<LevelSuite> suite,
                            std::vector<CloudChapterLevelStatSpec> levelStats = {});

private:
    static constexpr std::size_t maxWebLevelSuiteCacheCount = 3;
    static constexpr double minLoadWebLevelSuiteDeltaMinutes = 30;

    std::vector<Entry> entries; // oldest first
};

} // namespace flonk
