#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "server/CloudData.h"

namespace flonk {

struct CloudChapterLevelStatSpec;

// Takes the error text, which is empty on success.
using ValidatePlayerNameAndStatusCallback = Callback<const std::string&>;

// Keeps the player's likes, flags and last-seen statistics of shared levels, and the edit and share times of their
// own. The record in memory is the truth, and every setter writes the whole file before it returns.
class CloudDataManager {
public:
    CloudDataManager() { Init(); }

    // Loads the record from its file.
    void Init();
    void SaveCloudData();
    const CloudData& GetCloudData() const { return cloudData; }

    // Deletes the file and starts a fresh record.
    void ResetAll();

    std::optional<CloudLevelStatSpec> GetCloudLevelStats(const std::string& levelId) const;
    void SetCloudLevelStats(const std::string& levelId, const CloudChapterLevelStatSpec& stats,
                            const std::string& timestamp);
    void SetCloudLevelStats(const std::string& levelId, const std::string& playerId, const std::string& playerName,
                            unsigned playCount, unsigned winCount, unsigned likeCount, const std::string& levelStatus,
                            const std::string& timestamp);

    std::optional<CloudLevelLikeSpec> GetCloudLevelLikeSpec(const std::string& levelId) const;
    void SetCloudLevelLikeSpec(const std::string& levelId, bool like, const std::string& timestamp);

    std::optional<CloudLevelFlagSpec> GetCloudLevelFlagSpec(const std::string& levelId) const;
    void SetCloudLevelFlagSpec(const std::string& levelId, bool flagBrokenLevel, bool flagNaughtyLevel,
                               bool flagNaughtyPlayer, const std::string& timestamp);

    // Times and named values that were never set are empty. An empty share time marks a withdrawn level.
    std::string GetPlayerLevelEditTimestamp(const std::string& levelId) const;
    void SetPlayerLevelEditTimestamp(const std::string& levelId, const std::string& timestamp);
    std::string GetPlayerLevelSyncTimestamp(const std::string& levelId) const;
    void SetPlayerLevelSyncTimestamp(const std::string& levelId, const std::string& timestamp);
    bool IsLevelShared(const std::string& levelId) const { return !GetPlayerLevelSyncTimestamp(levelId).empty(); }

    // A deferred value reaches the file with the next change.
    std::string GetCloudMiscStat(const std::string& statName) const;
    void SetCloudMiscStat(const std::string& statName, const std::string& statValue, bool deferredSave = false);

    // The sharing changes that wait for the server's word, oldest first. A deferred list reaches the file with the
    // next change.
    const std::vector<PlayerLevelChangeSpec>& GetPlayerLevelChangeSpecs() const {
        return cloudData.playerLevelChangeSpecs;
    }
    void SetPlayerLevelChangeSpecs(std::vector<PlayerLevelChangeSpec> changes, bool deferredSave = false);

    // Fetches the player's name and account status into the hub. Within an hour of a success it calls back at once.
    void ValidatePlayerNameAndStatus(ValidatePlayerNameAndStatusCallback callback);

private:
    static CloudData LoadCloudData();

    CloudData cloudData;
    double getPlayerInfoTime = 0; // real time of the last successful fetch
};

} // namespace flonk
