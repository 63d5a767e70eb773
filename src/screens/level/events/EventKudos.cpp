/*
 * Builds the event lines of an ending by asking the board for its three event buttons in turn:
 * fest, powerup party, stickers. A button that is absent, or has nothing to report, adds no line,
 * so the list may be empty. The victory flag changes only the wording, never which events are
 * listed.
 */
#include "screens/level/events/EventKudos.h"

#include "board/Board.h"
#include "events/RewardDataManager.h"
#include "events/coins/FestManager.h"
#include "events/coins/StickerPartyManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "screens/level/events/FestLevelButton.h"
#include "screens/level/events/PowerupPartyLevelButton.h"
#include "screens/level/events/StickerPartyLevelButton.h"

namespace flonk {

std::vector<KudoSpec> EventKudos(const Board& board, bool isVictory) {
    std::vector<KudoSpec> kudos;
    if (const Ref<FestLevelButton> fest = board.GetFestButton(); fest && fest->GetCollectedFestCoinCount() > 0) {
        const FestManager& manager = GameManager::GetFestManager();
        // Joined to the item's name before Localize is called, so the whole phrase is what gets
        // looked up, in a singular and a plural form with the count beside them.
        const std::string tail = isVictory ? " collected" : " will be lost";
        kudos.push_back(
            {"fest",
             Localize("1 " + manager.GetFestItemDisplayName(false) + tail,
                      "2 " + manager.GetFestItemDisplayName(true) + tail, fest->GetCollectedFestCoinCount()),
             manager.GetFestSprite()});
    }
    // A partly filled bolt counter adds nothing, even as a loss on defeat: with 2 bolts of 3 there
    // is no reward yet to lose.
    if (const Ref<PowerupPartyLevelButton> party = board.GetPowerupPartyButton();
        party && party->IsLevelRewardEarned()) {
        const std::string& prize = party->GetLevelRewardPowerupName();
        const std::string name = Localize(GameManager::GetRewardDataManager().GetRewardPrizeDisplayName(prize));
        kudos.push_back(
            {prize, Localize(isVictory ? "powerup party reward:" : "powerup party reward will be lost:") + " " + name});
    }
    // Counts this try's stickers only; those banked by earlier tries are not at stake.
    if (const Ref<StickerPartyLevelButton> stickers = board.GetStickerPartyButton();
        stickers && stickers->GetCollectedFestCoinCount() > 0) {
        kudos.push_back(
            {"sticker",
             isVictory
                 ? Localize("1 sticker collected", "2 stickers collected", stickers->GetCollectedFestCoinCount())
                 : Localize("1 sticker will be lost", "2 stickers will be lost", stickers->GetCollectedFestCoinCount()),
             GameManager::GetStickerPartyManager().GetStickerSprite()});
    }
    return kudos;
}

} // namespace flonk
