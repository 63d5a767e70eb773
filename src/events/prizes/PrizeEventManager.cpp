/*
 * Keeps a player's earned and taken steps for one occurrence of an event, in memory and in the
 * save record. A start loads and corrects the record through the subclass, first wins add
 * available steps, and the subclass turns these into taken ones before FinishRedeeming saves them.
 * Available steps are held to the number of steps left, and the event ends when none are left.
 */
#include "events/prizes/PrizeEventManager.h"

#include "engine/base/Log.h"
#include "events/schedule/TimedEvents.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

bool IsEligibleSource(const std::string& dataSource) {
    return dataSource == levelSources::mainChapters || dataSource.starts_with("zapbot") ||
           TimedEvents::IsFeaturedChapter(dataSource);
}

} // namespace

void PrizeEventDataSpec::Fields(FieldVisitor& field) {
    field("internalName", internalName);
    field("availableCount", availableCount);
    field("redeemedCount", redeemedCount);
}

PrizeEventManager::PrizeEventManager(std::string logName, EventSpecList specList, std::string prizeEventName,
                                     unsigned totalRewardCount)
    : TimedEventManager(std::move(logName), "event", std::move(specList)), prizeEventName(std::move(prizeEventName)),
      totalRewardCount(totalRewardCount) {}

// A pending event that starts may have a stored record too, when the device's clock is ahead of the server's.
void PrizeEventManager::InitActiveEvent() {
    // Comes first because LoadData brings redeemedCount down to totalRewardCount or less;
    // StepsLeft subtracts unsigned numbers and would wrap otherwise.
    LoadData();
    PrizeEventDataSpec& data = Data();
    // ReadStoredData accepts a record only under the active name, so a fresh one must carry it
    // before it is saved.
    data.internalName = ActiveName();
    // With 12 steps in all, 9 taken and 5 stored as available, only 3 are left, so 3 stay
    // available.
    if (data.availableCount > StepsLeft()) {
        Log("{}.UpdateOfficialTimestamp found availableCount mismatch between stored {} and computed {}", logName,
            data.availableCount, StepsLeft());
        data.availableCount = StepsLeft();
    }
    if (StepsLeft() == 0) {
        Log("{}.UpdateOfficialTimestamp suppressing active event because all prizes already redeemed", logName);
        EndActiveEvent();
    }
}

std::string PrizeEventManager::StoredText() const {
    return GameManager::GetPlayerDataManager().GetPrizeEventDataString(prizeEventName);
}

void PrizeEventManager::LogUnreadable(const std::string& error) const {
    Log("{}.UpdateOfficialTimestamp FromJson threw exception: {}", logName, error);
}

void PrizeEventManager::SaveData() const {
    GameManager::GetPlayerDataManager().SetPrizeEventDataString(prizeEventName, DataAsJson());
}

unsigned PrizeEventManager::GetAvailableCount() const {
    return RequireActive("GetAvailableCount") ? Data().availableCount : 0;
}

unsigned PrizeEventManager::GetRedeemedCount() const {
    return RequireActive("GetRedeemedCount") ? Data().redeemedCount : 0;
}

void PrizeEventManager::IncAvailableCountIfLevelVictoryEligibile() {
    if (!RequireActive("IncAvailableCount"))
        return;
    if (Data().availableCount >= StepsLeft()) {
        Log("{}.IncAvailableCount called when limit reached, ignored", logName);
        return;
    }
    const auto levelTry = GameManager::GetLastLevelTrySpec();
    if (IsEligibleSource(GameManager::GetLevelDataSource()) && levelTry && levelTry->IsFirstVictory()) {
        ++Data().availableCount;
        SaveData();
    }
}

// The save comes before the end, so that the next start finds no steps left and ends the event
// again.
void PrizeEventManager::FinishRedeeming() {
    SaveData();
    if (StepsLeft() == 0) {
        Log("{}.IncRedeemedCount ending active event after all prizes redeemed", logName);
        EndActiveEvent();
    }
}

} // namespace flonk
