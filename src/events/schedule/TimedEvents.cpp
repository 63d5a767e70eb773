/*
 * Passes calls that concern several timed events on to their managers, which GameManager provides.
 * The calendars are read ahead by folder, and each manager then chooses its own occurrence from
 * the time it is given. Victories go only to the two prize events, and the featured test decides
 * which shared levels count.
 */
#include "events/schedule/TimedEvents.h"

#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"

namespace flonk::TimedEvents {

// The folders and kinds of spec that the managers' constructors load.
void StartReadingCalendar() {
    // An early reading is matched by folder and by reader function. With another spec type here
    // than in the manager, it would not be used and the folder would be read again.
    StartReadingSpecList<FestSpec>("FestSpecs");
    StartReadingSpecList<EventSpec>("PowerupPartySpecs");
    StartReadingSpecList<CoinEventSpec>("StickerPartySpecs");
    StartReadingSpecList<EventSpec>("PrizeGridEventSpecs");
    StartReadingSpecList<EventSpec>("PrizeLadderEventSpecs");
}

void UpdateOfficialTimestamp(DateTime time) {
    GameManager::GetFestManager().UpdateOfficialTimestamp(time);
    GameManager::GetPowerupPartyManager().UpdateOfficialTimestamp(time);
    GameManager::GetPrizeGridEventManager().UpdateOfficialTimestamp(time);
    GameManager::GetPrizeLadderEventManager().UpdateOfficialTimestamp(time);
    GameManager::GetStickerPartyManager().UpdateOfficialTimestamp(time);
}

void CountVictoryForPrizeEvents() {
    // The casts give both pointers the common base type, which the braced list needs to deduce its
    // element type.
    for (PrizeEventManager* manager : {static_cast<PrizeEventManager*>(&GameManager::GetPrizeGridEventManager()),
                                       static_cast<PrizeEventManager*>(&GameManager::GetPrizeLadderEventManager())})
        if (manager->IsEventActive())
            manager->IncAvailableCountIfLevelVictoryEligibile();
}

bool IsFeaturedChapter(const std::string& dataSource) {
    // The chapter name is consulted only for the cloud source; for others the answer is false at
    // once.
    return dataSource == levelSources::cloud && GameManager::GetLevelDataManager().GetCloudChapterName() == "featured";
}

} // namespace flonk::TimedEvents
