#include "server/SharedLevelChanges.h"

#include <algorithm>
#include <unordered_map>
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
constexpr const char* actionNames[] = {"share", "sync", "unshare"};
// The card's buttons, by which a failed change is logged.
constexpr const char* buttonNames[] = {"Share", "Sync", "Unshare"};

// Which client last sent each waiting change, by its serial. A client's requests end with its scene, and all of them
// with the game, so a change that no client of this run has sent is sent again.
std::unordered_map<unsigned, std::uint64_t> senders;
unsigned lastSerial = 0;
const OnReset forgetSenders([] {
    senders.clear();
    lastSerial = 0;
});

CloudDataManager& Record() {
    return GameManager::GetCloudDataManager();
}

const char* NameOf(SharedLevelAction action) {
    return actionNames[static_cast<int>(action)];
}

// The record keeps only actions that it knows.
SharedLevelAction ActionOf(const PlayerLevelChangeSpec& change) {
    const auto found = std::ranges::find(actionNames, change.action);
    return static_cast<SharedLevelAction>(found - std::begin(actionNames));
}

unsigned NextSerial() {
    for (const PlayerLevelChangeSpec& change : Record().GetPlayerLevelChangeSpecs())
        lastSerial = std::max(lastSerial, change.serial);
    return ++lastSerial;
}

// What a change of the count of shared levels by countDelta really makes of it, which is never below 0.
int CountDelta(int countDelta) {
    const std::int64_t before = SharedLevelChanges::CountShared();
    return static_cast<int>(std::max<std::int64_t>(before + countDelta, 0) - before);
}

// Writes the count, the share time and the changes that wait, with one save.
void RecordSharing(const std::string& levelId, const std::string& syncTimestamp, int countDelta,
                   std::vector<PlayerLevelChangeSpec> changes) {
    Record().SetPlayerLevelChangeSpecs(std::move(changes), true);
    Record().SetCloudMiscStat(sharedLevelCountStat, std::to_string(SharedLevelChanges::CountShared() + countDelta),
                              true);
    Record().SetPlayerLevelSyncTimestamp(levelId, syncTimestamp);
}

FanfareSpec NoticeOf(const PlayerLevelChangeSpec& change, bool succeeded) {
    static constexpr const char* headlines[][2] = {
        {"your level could not be shared", "your level is shared"},
        {"your level's changes could not be synced", "your level's changes are synced"},
        {"your level could not be unshared", "your level is no longer shared"},
    };
    const std::string title = change.level->title.empty() ? Localize("your level") : change.level->title;
    return {.fanfareFlavor = succeeded ? "sharedlevel" : "sharedlevelfailed",
            .fanfareText = Localize(headlines[static_cast<int>(ActionOf(change))][succeeded]),
            .detailText = succeeded ? title : title + " - " + Localize("try again from its card")};
}

// Settles the record by the reply and forgets the change; false when it was settled already.
bool Settle(unsigned serial, bool succeeded) {
    std::vector<PlayerLevelChangeSpec> changes = Record().GetPlayerLevelChangeSpecs();
    const auto change = std::ranges::find(changes, serial, &PlayerLevelChangeSpec::serial);
    if (change == changes.end())
        return false;
    senders.erase(serial);
    const PlayerLevelChangeSpec settled = *change;
    changes.erase(change);
    if (succeeded)
        Record().SetPlayerLevelChangeSpecs(std::move(changes));
    else
        RecordSharing(settled.level->levelId, settled.timestampBefore, CountDelta(-settled.sharedLevelCountDelta),
                      std::move(changes));
    return true;
}

void Transmit(WebManager& client, const PlayerLevelChangeSpec& change, Callback<bool> onReply) {
    const unsigned serial = change.serial;
    const SharedLevelAction action = ActionOf(change);
    senders[serial] = Ref<WebManager>(&client).Serial();
    auto settle = [serial, action, onReply](const WebActionStatusSpec& status, const std::string& error) {
        const bool succeeded = error.empty() && status.IsSuccess();
        if (!succeeded)
            Log("EditLevelDetailUI.{}ButtonPressed server error: {}", buttonNames[static_cast<int>(action)],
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
    const std::string levelId = level->levelId;
    const PlayerLevelChangeSpec change{.serial = NextSerial(),
                                       .action = NameOf(action),
                                       .level = level->Clone(),
                                       .timestampBefore = Record().GetPlayerLevelSyncTimestamp(levelId),
                                       .sharedLevelCountDelta = CountDelta(action == SharedLevelAction::share     ? 1
                                                                           : action == SharedLevelAction::unshare ? -1
                                                                                                                  : 0)};
    std::vector<PlayerLevelChangeSpec> changes = Record().GetPlayerLevelChangeSpecs();
    changes.push_back(change);
    RecordSharing(levelId, action == SharedLevelAction::unshare ? "" : Utils::GetLocalTimestamp(),
                  change.sharedLevelCountDelta, std::move(changes));
    Transmit(client, change, std::move(onReply));
}

// A change sent again may have reached the server the first time. Sharing and syncing store the level whole, so they
// can go twice; a level that is gone already was unshared by the first try.
void SharedLevelChanges::Resume(WebManager& client, Callback<const FanfareSpec&> onNotice) {
    const std::uint64_t clientSerial = Ref<WebManager>(&client).Serial();
    // A reply may settle a change inside the call that sends it, and so change the list.
    const std::vector<PlayerLevelChangeSpec> changes = Record().GetPlayerLevelChangeSpecs();
    for (const PlayerLevelChangeSpec& change : changes) {
        const auto sender = senders.find(change.serial);
        const bool isWaiting =
            std::ranges::count(Record().GetPlayerLevelChangeSpecs(), change.serial, &PlayerLevelChangeSpec::serial) > 0;
        if (!isWaiting || (sender != senders.end() && sender->second == clientSerial))
            continue;
        Log("SharedLevelChanges.Resume sends the {} of level {} again", change.action, change.level->levelId);
        const auto notify = [change, onNotice](bool succeeded) {
            if (onNotice)
                onNotice(NoticeOf(change, succeeded));
        };
        if (ActionOf(change) != SharedLevelAction::unshare) {
            Transmit(client, change, notify);
            continue;
        }
        senders[change.serial] = clientSerial;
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
    return Record().GetPlayerLevelChangeSpecs().size();
}

} // namespace flonk
