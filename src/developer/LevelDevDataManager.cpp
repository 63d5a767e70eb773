/*
 * Keeps bot reports and level ratings in memory and in one saved file, and works out totals and
 * notes for a level from them. Each Log call changes the copy in memory and then saves all of it,
 * while the getters read memory only. The index of ratings is not saved, so it is rebuilt after a
 * load.
 */
#include "developer/LevelDevDataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Config.h"

namespace flonk {
namespace {

// An empty source name is written as "main": player "ann" on level "12" gives "ann.main.12".
std::string RatingKey(const LevelRatingSpec& rating) {
    return fmt::format("{}.{}.{}", rating.playerName, rating.dataSourceName.empty() ? "main" : rating.dataSourceName,
                       rating.levelId);
}

} // namespace

void LevelDevData::Init() {
    levelRatingMap.clear();
    // Holds positions, not pointers, because pointers would dangle when the vector grows.
    for (std::size_t index = 0; index < levelRatingSpecs.size(); ++index)
        levelRatingMap[RatingKey(levelRatingSpecs[index])] = index;
}

void LevelDevData::Fields(FieldVisitor& field) {
    field("botLevelTrySpecs", botLevelTrySpecs);
    field("levelRatingSpecs", levelRatingSpecs);
}

LevelDevDataManager::LevelDevDataManager() : file("devdata", Config::Get().devDataPass) {
    Init();
}

LevelDevData LevelDevDataManager::LoadLevelDevData() const {
    auto loaded = file.Load<LevelDevData>("LevelDevDataManager.LoadLevelDevData");
    if (!loaded) {
        Log("LevelDevDataManager.LoadLevelDevData file {} does not exist, starting fresh", file.Path());
        return {};
    }
    loaded->Init();
    return *loaded;
}

void LevelDevDataManager::ResetAll() {
    // With the file gone, the load in Init finds nothing and leaves the memory empty too.
    file.Delete();
    Init();
}

void LevelDevDataManager::LogBotLevelTry(const BotLevelTrySpec& botLevelTrySpec) {
    levelDevData.botLevelTrySpecs.push_back(botLevelTrySpec);
    SaveLevelDevData();
}

void LevelDevDataManager::LogLevelRating(const LevelRatingSpec& levelRatingSpec) {
    auto& ratings = levelDevData.levelRatingSpecs;
    // The size is the position a new rating will get. With three ratings stored, a new key maps to
    // 3 and is appended there, while a key already mapped to 1 keeps that position and its rating
    // is overwritten.
    const auto [entry, isNew] = levelDevData.levelRatingMap.try_emplace(RatingKey(levelRatingSpec), ratings.size());
    (isNew ? ratings.emplace_back() : ratings[entry->second]) = levelRatingSpec;
    SaveLevelDevData();
}

std::vector<WebBotLevelTrySpec> LevelDevDataManager::GetBotLevelTryStats(const std::string& dataSourceName,
                                                                         const std::string& levelId) const {
    std::vector<WebBotLevelTrySpec> bots;
    for (const BotLevelTrySpec& report : levelDevData.botLevelTrySpecs) {
        if (report.dataSourceName != dataSourceName || report.levelId != levelId)
            continue;
        auto totals = std::ranges::find(bots, report.botName, &WebBotLevelTrySpec::botname);
        // Takes the iterator that insert returns, as the old one is invalid after the vector
        // grows.
        if (totals == bots.end())
            totals = bots.insert(totals, {.botname = report.botName});
        ++totals->totaltrycount;
        totals->totalscore += report.score;
        // Tries and scores count for every result, moves only for victories. Scores of 100 and 50,
        // the first a victory with 12 moves used and 3 left, give 2 tries, score 150, 1 victory,
        // 12 used and 3 left.
        if (report.result == "victory") {
            ++totals->totalvictorycount;
            totals->totalvictoryusedmovecount += report.usedMoveCount;
            totals->totalvictoryleftovermovecount += report.leftoverMoveCount;
        }
    }
    return bots;
}

std::string LevelDevDataManager::GetLevelRatingNotes(const std::string& dataSourceName,
                                                     const std::string& levelId) const {
    std::string notes;
    for (const LevelRatingSpec& rating : levelDevData.levelRatingSpecs)
        if (rating.dataSourceName == dataSourceName && rating.levelId == levelId)
            notes += fmt::format("{}: {} ({})\n\n", rating.playerName, rating.notes, rating.ratingTimestamp);
    return notes;
}

} // namespace flonk
