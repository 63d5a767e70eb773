/*
 * Holds one player's CloudData in memory and mirrors it in a SavedFile. Init loads the record, or
 * starts a fresh one if there is none for the current player; getters read only memory, and
 * setters change memory first and then save the whole record unless told to defer.
 * ValidatePlayerNameAndStatus stands apart from the record: it asks the server through WebManager
 * and hands the answer to the GameManager. The player id must be known to the GameManager before
 * construction, as the constructor already loads.
 */
#include "server/CloudDataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Config.h"
#include "engine/scene/Time.h"
#include "foundation/SavedFile.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr float minGetPlayerInfoDeltaMinutes = 60;

// Loading, saving, deleting and moving aside all get their file here, so they agree on its name
// and keys.
SavedFile File() {
    return SavedFile("wagcimzfoyu", Config::Get().cloudDataPass, "ghphsdvvzfspayj");
}

constexpr const char* changeActions[] = {"share", "sync", "unshare"};

// A waiting change that names no level or no action it knows cannot be sent, and is dropped. The rest are numbered
// afresh, so that no two share a number.
void RepairChanges(std::vector<PlayerLevelChangeSpec>& changes) {
    std::erase_if(changes, [](const PlayerLevelChangeSpec& change) {
        // The action is a std::string, so count compares text and not pointers. The null check has
        // to come before levelId is read.
        const bool isSound =
            change.level && !change.level->levelId.empty() && std::ranges::count(changeActions, change.action) > 0;
        if (!isSound)
            Log("***CloudDataManager.LoadCloudData drops a waiting change that cannot be sent: {} of {}", change.action,
                change.level ? change.level->levelId : "no level");
        return !isSound;
    });
    // Numbers run from 1 in list order: stored serials 4, 4, 9 become 1, 2, 3. The default 0 is
    // never given out here.
    for (std::size_t i = 0; i < changes.size(); ++i)
        changes[i].serial = static_cast<unsigned>(i + 1);
}

} // namespace

// Defined here because the header only declares LevelData, while this file includes its full
// definition.
void PlayerLevelChangeSpec::Fields(FieldVisitor& field) {
    field("serial", serial);
    field("action", action);
    field("level", level);
    field("timestampBefore", timestampBefore);
    field("sharedLevelCountDelta", sharedLevelCountDelta);
}

void CloudDataManager::Init() {
    cloudData = LoadCloudData();
}

CloudData CloudDataManager::LoadCloudData() {
    if (auto stored = File().Load<CloudData>("CloudDataManager.LoadCloudData")) {
        if (stored->playerId == GameManager::GetPlayerId()) {
            // Repairs the copy in memory only; the file follows at the next save.
            RepairChanges(stored->playerLevelChangeSpecs);
            return std::move(*stored);
        }
        Log("***CloudDataManager.LoadCloudData playerId mismatch, resetting");
        // Another player's record is moved away, not deleted, and the current player starts with
        // an empty one.
        File().MoveAside();
    }
    // Reached when nothing could be loaded as well as after a mismatch. The fresh record is not
    // written until something saves it.
    return {.playerId = GameManager::GetPlayerId()};
}

void CloudDataManager::SaveCloudData() {
    File().Save(cloudData);
}

void CloudDataManager::ResetAll() {
    File().Delete();
    // With the file gone, Init finds nothing to load and makes a record with just the player id.
    // getPlayerInfoTime is left alone, so the hour's wait carries on through a reset.
    Init();
}

std::optional<CloudLevelStatSpec> CloudDataManager::GetCloudLevelStats(const std::string& levelId) const {
    return cloudData.cloudLevelStatSpecs.Get(levelId);
}

void CloudDataManager::SetCloudLevelStats(const std::string& levelId, const CloudChapterLevelStatSpec& stats,
                                          const std::string& timestamp) {
    // Passes an empty level status, even if the other overload was given one for this level
    // earlier.
    SetCloudLevelStats(levelId, stats.playerId, stats.playerName, stats.playCount, stats.winCount, stats.likeCount, "",
                       timestamp);
}

void CloudDataManager::SetCloudLevelStats(const std::string& levelId, const std::string& playerId,
                                          const std::string& playerName, unsigned playCount, unsigned winCount,
                                          unsigned likeCount, const std::string& levelStatus,
                                          const std::string& timestamp) {
    // The values are matched to the struct's members by position. The three counts share a type,
    // so a swapped pair would still compile; keep this order in step with CloudLevelStatSpec.
    cloudData.cloudLevelStatSpecs.Set(
        {levelId, playerId, playerName, playCount, winCount, likeCount, levelStatus, timestamp});
    SaveCloudData();
}

std::optional<CloudLevelLikeSpec> CloudDataManager::GetCloudLevelLikeSpec(const std::string& levelId) const {
    return cloudData.cloudLevelLikeSpecs.Get(levelId);
}

void CloudDataManager::SetCloudLevelLikeSpec(const std::string& levelId, bool like, const std::string& timestamp) {
    cloudData.cloudLevelLikeSpecs.Set({levelId, like, timestamp});
    SaveCloudData();
}

std::optional<CloudLevelFlagSpec> CloudDataManager::GetCloudLevelFlagSpec(const std::string& levelId) const {
    return cloudData.cloudLevelFlagSpecs.Get(levelId);
}

void CloudDataManager::SetCloudLevelFlagSpec(const std::string& levelId, bool flagBrokenLevel, bool flagNaughtyLevel,
                                             bool flagNaughtyPlayer, const std::string& timestamp) {
    // Three bools in a row, again matched by position only.
    cloudData.cloudLevelFlagSpecs.Set({levelId, flagBrokenLevel, flagNaughtyLevel, flagNaughtyPlayer, timestamp});
    SaveCloudData();
}

std::string CloudDataManager::GetPlayerLevelEditTimestamp(const std::string& levelId) const {
    const auto edit = cloudData.playerLevelEditSpecs.Get(levelId);
    return edit ? edit->timestamp : "";
}

void CloudDataManager::SetPlayerLevelEditTimestamp(const std::string& levelId, const std::string& timestamp) {
    cloudData.playerLevelEditSpecs.Set({levelId, timestamp});
    SaveCloudData();
}

std::string CloudDataManager::GetPlayerLevelSyncTimestamp(const std::string& levelId) const {
    const auto sync = cloudData.playerLevelSyncSpecs.Get(levelId);
    // A missing entry and one with an empty time read the same, which is why IsLevelShared is
    // false both for a level never shared and for a withdrawn one.
    return sync ? sync->timestamp : "";
}

void CloudDataManager::SetPlayerLevelSyncTimestamp(const std::string& levelId, const std::string& timestamp) {
    cloudData.playerLevelSyncSpecs.Set({levelId, timestamp});
    SaveCloudData();
}

std::string CloudDataManager::GetCloudMiscStat(const std::string& statName) const {
    const auto stat = cloudData.cloudMiscStatSpecs.Get(statName);
    return stat ? stat->statValue : "";
}

void CloudDataManager::SetCloudMiscStat(const std::string& statName, const std::string& statValue, bool deferredSave) {
    cloudData.cloudMiscStatSpecs.Set({statName, statValue});
    // Memory is up to date either way. To set three values with one write, defer the first two and
    // let the third save them all.
    if (!deferredSave)
        SaveCloudData();
}

void CloudDataManager::SetPlayerLevelChangeSpecs(std::vector<PlayerLevelChangeSpec> changes, bool deferredSave) {
    // Replaces the whole list, so a caller adding a change must pass the waiting ones too.
    cloudData.playerLevelChangeSpecs = std::move(changes);
    if (!deferredSave)
        SaveCloudData();
}

void CloudDataManager::ValidatePlayerNameAndStatus(ValidatePlayerNameAndStatusCallback callback) {
    // 0 means no fetch has succeeded yet. After a success at 100 seconds, calls before 3700 are
    // answered at once with an empty error, before this method returns.
    if (getPlayerInfoTime != 0 && !Time::HasRealPassed(getPlayerInfoTime, minGetPlayerInfoDeltaMinutes * 60)) {
        callback({});
        return;
    }
    const Ref<WebManager> client = WebManager::FindInScene();
    if (!client) {
        Log("***CloudDataManager.ValidatePlayerNameAndStatus failed to find WebManager");
        callback("internal error");
        return;
    }
    // A request ends with its scene, and this manager outlives every scene.
    client->GetPlayerName([this, callback](const WebPlayerNameSpec& player, const std::string& error) {
        if (error.empty()) {
            // Set only on success, so after a failure the next call asks the server again.
            getPlayerInfoTime = Time::Real();
            GameManager::SetPlayerName(player.playername);
            GameManager::SetPlayerStatus(player.playerstatus);
        } else {
            Log("CloudDataManager.ValidatePlayerNameAndStatus server error: {}", error);
        }
        callback(error);
    });
}

} // namespace flonk
