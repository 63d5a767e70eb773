#include "server/SharedLevelChanges.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/Text.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelData.h"
#include "server/CloudDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr char sharedLevelCountStat[] = "SharedLevelCount";

struct Change {
    unsigned serial = 0;
    SharedLevelAction action = SharedLevelAction::share;
    std::shared_ptr<const LevelData> level;
    std::string timeBefore; // the share time to put back
    int counted = 0;        // what the booking added to the count of shared levels
    std::uint64_t client = 0;
};

std::vector<Change> waiting;
unsigned lastSerial = 0;
const OnReset forgetChanges([] {
    waiting.clear();
    lastSerial = 0;
});

// Writes the count and the share time with one save, and gives the change that the count really made.
int RecordSharing(const std::string& levelId, const std::string& syncTimestamp, int countDelta) {
    const std::int64_t before = SharedLevelChanges::CountShared();
    const std::int64_t after = std::max<std::int64_t>(before + countDelta, 0);
    CloudDataManager& record = GameManager::GetCloudDataManager();
    record.SetCloudMiscStat(sharedLevelCountStat, std::to_string(after), true);
    record.SetPlayerLevelSyncTimestamp(levelId, syncTimestamp);
    return static_cast<int>(after - before);
}

const char* NameOf(SharedLevelAction action) {
    switch (action) {
    case SharedLevelAction::share: return "share";
    case SharedLevelAction::sync: return "sync";
    case SharedLevelAction::unshare: return "unshare";
    }
    return "?";
}

FanfareSpec NoticeOf(const Change& change, bool succeeded) {
    static constexpr const char* headlines[][2] = {
        {"your level could not be shared", "your level is shared"},
        {"your level's changes could not be synced", "your level's changes are synced"},
        {"your level could not be unshared", "your level is no longer shared"},
    };
    const std::string title = change.level->title.empty() ? Localize("your level") : change.level->title;
    return {.fanfareFlavor = succeeded ? "sharedlevel" : "sharedlevelfailed",
            .fanfareText = Localize(headlines[static_cast<int>(change.action)][succeeded]),
            .detailText = succeeded ? title : title + " - " + Localize("try again from its card")};
}

// Settles the record by the reply and forgets the change; false when it was settled already.
bool Settle(unsigned serial, bool succeeded) {
    const auto change = std::ranges::find(waiting, serial, &Change::serial);
    if (change == waiting.end())
        return false;
    if (!succeeded)
        RecordSharing(change->level->levelId, change->timeBefore, -change->counted);
    waiting.erase(change);
    return true;
}

void Transmit(WebManager& client, const Change& change, Callback<bool> onReply) {
    const unsigned serial = change.serial;
    const SharedLevelAction action = change.action;
    auto settle = [serial, action, onReply](const WebActionStatusSpec& status, const std::string& error) {
        const bool succeeded = error.empty() && status.IsSuccess();
        if (!succeeded)
            Log("SharedLevelChanges {} server error: {}", NameOf(action),
                error.empty() ? status.actionstatustext : error);
        if (Settle(serial, succeeded) && onReply)
            onReply(succeeded);
    };
    switch (action) {
    case SharedLevelAction::share: client.PlayerLevelNew(change.level, settle); break;
    case SharedLevelAction::sync: client.PlayerLevelEdit(change.level, settle); break;
    case SharedLevelAction::unshare: client.PlayerLevelDelete(change.level->levelId, settle); break;
    }
}

} // namespace

unsigned SharedLevelChanges::CountShared() {
    return Text::ParseUnsigned(GameManager::GetCloudDataManager().GetCloudMiscStat(sharedLevelCountStat)).value_or(0);
}

void SharedLevelChanges::Send(WebManager& client, SharedLevelAction action, std::shared_ptr<const LevelData> level,
                              Reply onReply) {
    const std::string& levelId = level->levelId;
    Change change{.serial = ++lastSerial,
                  .action = action,
                  .level = std::move(level),
                  .timeBefore = GameManager::GetCloudDataManager().GetPlayerLevelSyncTimestamp(levelId),
                  .client = Ref<WebManager>(&client).Serial()};
    change.counted =
        RecordSharing(change.level->levelId, action == SharedLevelAction::unshare ? "" : Utils::GetLocalTimestamp(),
                      action == SharedLevelAction::share     ? 1
                      : action == SharedLevelAction::unshare ? -1
                                                             : 0);
    waiting.push_back(change);
    Transmit(client, change, std::move(onReply));
}

// A change sent again may have reached the server the first time. Sharing and syncing store the level whole, so they
// can go twice; a level that is gone already was unshared by the first try.
void SharedLevelChanges::Resume(WebManager& client, Callback<const FanfareSpec&> onNotice) {
    const std::uint64_t serial = Ref<WebManager>(&client).Serial();
    for (Change& change : waiting) {
        if (change.client == serial)
            continue;
        change.client = serial;
        Log("SharedLevelChanges.Resume sends the {} of level {} again", NameOf(change.action), change.level->levelId);
        const auto notify = [change, onNotice](bool succeeded) {
            if (onNotice)
                onNotice(NoticeOf(change, succeeded));
        };
        if (change.action != SharedLevelAction::unshare) {
            Transmit(client, change, notify);
            continue;
        }
        client.GetLevelStatsData(
            change.level->levelId, [&client, change, notify](const WebLevelStatsData& stats, const std::string& error) {
                const bool isGone = error.empty() && std::ranges::none_of(stats.levelstats, [&](const auto& stat) {
                                        return stat.levelId == change.level->levelId;
                                    });
                if (!isGone)
                    Transmit(client, change, notify);
                else if (Settle(change.serial, true))
                    notify(true);
            });
    }
}

std::size_t SharedLevelChanges::CountWaiting() {
    return waiting.size();
}

} // namespace flonk
