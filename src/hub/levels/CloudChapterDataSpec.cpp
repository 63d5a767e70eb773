/*
 * Names the JSON keys under which a shared chapter's page and its level statistics are exchanged.
 * Each Fields hands its keys and members to the visitor in turn, so renaming a key changes the
 * format while renaming a member does not.
 */
#include "hub/levels/CloudChapterDataSpec.h"

#include "engine/data/Json.h"

namespace flonk {

void CloudChapterLevelStatSpec::Fields(FieldVisitor& field) {
    field("levelId", levelId);
    field("playerId", playerId);
    field("playerName", playerName);
    field("playCount", playCount);
    field("winCount", winCount);
    field("likeCount", likeCount);
    field("shareTimestamp", shareTimestamp);
}

void WebLevelStatsData::Fields(FieldVisitor& field) {
    field("levelstats", levelstats);
}

void CloudChapterDataSpec::Fields(FieldVisitor& field) {
    field("totalLevelCount", totalLevelCount);
    field("chapterChunk", chapterChunk);
    field("refreshTimestamp", refreshTimestamp);
    field("levels", levels);
    field("levelStats", levelStats);
    field("levelExtras", levelExtras);
}

} // namespace flonk
