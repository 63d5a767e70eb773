#pragma once

#include <string>
#include <vector>

#include "hub/levels/LevelData.h"
#include "hub/levels/LevelExtraData.h"

namespace flonk {

// What the server knows about one shared level.
struct CloudChapterLevelStatSpec {
    std::string levelId;
    std::string playerId;
    std::string playerName;
    unsigned playCount = 0;
    unsigned winCount = 0;
    unsigned likeCount = 0;
    std::string shareTimestamp;

    void Fields(FieldVisitor& field);
};

struct WebLevelStatsData {
    std::vector<CloudChapterLevelStatSpec> levelstats;

    void Fields(FieldVisitor& field);
};

// One page of a shared chapter, which need not be the page that was asked for.
struct CloudChapterDataSpec {
    unsigned totalLevelCount = 0;
    unsigned chapterChunk = 0;
    std::string refreshTimestamp;
    std::vector<LevelData> levels;
    std::vector<CloudChapterLevelStatSpec> levelStats;
    std::vector<LevelExtraData> levelExtras;

    void Fields(FieldVisitor& field);
};

} // namespace flonk
