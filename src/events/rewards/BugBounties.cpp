// The bug bounties of the RewardDataManager.

#include "engine/data/Resources.h"
#include "events/RewardDataManager.h"
#include "events/rewards/BugBountyData.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

constexpr char bountyUnlockableFlavor[] = "bugbounty";

std::vector<std::shared_ptr<BugBountyData>> LoadBugBountyListFromResources() {
    auto bounties = Resources::LoadAll<BugBountyData>("BugBounties");
    // The list is loaded for every player, so entries with another playerId are dropped.
    std::erase_if(bounties, [](const auto& bounty) { return bounty->playerId != GameManager::GetPlayerId(); });
    return bounties;
}

// A name that matches none of the four special ones is taken for a powerup.
void GrantBountyPrize(const std::string& name) {
    if (name == "infinikeys")
        GameManager::EnableInfiniKeys();
    else if (name == "infinitries")
        GameManager::EnableInfiniTries();
    else if (name == "extralife")
        GameManager::IncLives(1);
    else if (name == "arcadetoken")
        GameManager::IncArcadeTokenCount(1);
    else
        GameManager::IncPowerupCount(name, 1);
}

} // namespace

// Hands out at most one gift per call, the first in the list not yet marked as complete, and
// returns it; null means none was due. With two due, a second call gives the second.
std::shared_ptr<const BugBountyData> RewardDataManager::CheckBugBounty() {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    for (const auto& bounty : LoadBugBountyListFromResources()) {
        if (player.IsUnlockableComplete(bountyUnlockableFlavor, bounty->rewardId))
            continue;
        // The mark and the prizes go into one SaveTogether, so that the gift is remembered along
        // with what it gave.
        player.SaveTogether([&] {
            player.SetUnlockableIsComplete(bountyUnlockableFlavor, bounty->rewardId);
            for (const std::string& name : bounty->rewardNames)
                GrantBountyPrize(name);
        });
        return bounty;
    }
    return nullptr;
}

} // namespace flonk
