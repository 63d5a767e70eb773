#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Http.h"
#include "hub/levels/CloudChapterDataSpec.h"
#include "hub/levels/LevelSuite.h"
#include "hub/player/RestoreProgressSpec.h"
#include "server/ServerReplies.h"

namespace flonk {

// One request as the stand-in server received it.
struct StandInRequest {
    HttpForm form;

    // The field's value; empty when it was not sent.
    std::string operator[](std::string_view key) const;
};

// All that the stand-in server knows, and its answers to a player who is logged in. It lives in memory.
struct StandInWorld {
    struct SharedLevel {
        LevelData level;
        CloudChapterLevelStatSpec stats;
        std::set<std::string> likedBy;
    };

    // The JSON reply to the request's action.
    std::string Answer(const StandInRequest& request);

    // The first ten levels shared are the featured ones.
    void Share(const LevelData& level, const std::string& playerId);

    // Shares copies of the built-in levels under a few made-up names, so that there is something to browse.
    void ShareSamples(int count);

    SharedLevel* FindLevel(const std::string& levelId);

    std::optional<DateTime> now; // the machine's clock when unset
    std::vector<SharedLevel> levels;
    std::map<std::string, WebPlayerNameSpec> players;
    std::map<std::string, LevelSuite> suites;
    std::map<std::string, WebLevelDevRatingData> ratings;
    std::map<std::string, WebBotLevelTryData> botTries;
    RestoreProgressSpec restoreGrant; // offered to everyone until it is acknowledged

private:
    std::string Timestamp() const;
    WebPlayerNameSpec& Player(const std::string& playerId);
    std::vector<std::string> CreatorIds() const;
    CloudChapterLevelStatSpec StatsOf(const SharedLevel& shared);
    std::vector<const SharedLevel*> Chapter(const std::string& name) const;

    std::optional<std::string> AnswerQuery(const StandInRequest& request);
    WebTimestampSpec GetDateTime() const;
    CloudChapterDataSpec GetChapterPage(const std::string& name, unsigned page);
    CloudCreatorData GetCreators();
    WebLevelStatsData GetLevelStats(const std::string& levelIds);

    // Each gives the reason for a refusal, or nothing.
    std::string TakeReport(const StandInRequest& request);
    std::string StoreLevel(const StandInRequest& request);
    std::string DeleteLevel(const StandInRequest& request);
    std::string MarkLevel(const StandInRequest& request);

    void CountTry(const StandInRequest& request);
    void CountBotTry(const StandInRequest& request);
    void AddRating(const StandInRequest& request);
};

} // namespace flonk
