#pragma once

#include <map>

#include "foundation/SavedFile.h"
#include "server/ServerReplies.h"
#include "server/TesterReports.h"

namespace flonk {

struct LevelDevData {
    std::vector<BotLevelTrySpec> botLevelTrySpecs;
    std::vector<LevelRatingSpec> levelRatingSpecs;
    std::map<std::string, std::size_t> levelRatingMap; // by player, source and level; never stored

    void Init();
    void Fields(FieldVisitor& field);
};

// Keeps bots' reports and testers' ratings on the device, in the file "devdata", for work away from the server.
class LevelDevDataManager {
public:
    LevelDevDataManager();

    void Init() { levelDevData = LoadLevelDevData(); }
    void ResetAll();
    const LevelDevData& GetLevelDevData() const { return levelDevData; }

    // A player's newer rating of a level replaces the older.
    void LogBotLevelTry(const BotLevelTrySpec& botLevelTrySpec);
    void LogLevelRating(const LevelRatingSpec& levelRatingSpec);

    // The totals of each bot, as the server would give them.
    std::vector<WebBotLevelTrySpec> GetBotLevelTryStats(const std::string& dataSourceName,
                                                        const std::string& levelId) const;
    std::string GetLevelRatingNotes(const std::string& dataSourceName, const std::string& levelId) const;

private:
    LevelDevData LoadLevelDevData() const;
    void SaveLevelDevData() const { file.Save(levelDevData); }

    SavedFile file;
    LevelDevData levelDevData;
};

} // namespace flonk
