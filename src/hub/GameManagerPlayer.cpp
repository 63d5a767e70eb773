/*
 * Gives access to the player's lives, keys, powerups, arcade tokens and rewards. Counts and timers
 * are kept by the player data manager, while the lists of powerups and rewards come from managers
 * of their own. Methods that change a count or claim a reward update the player data first and
 * then notify listeners, as a listener may read the value back at once.
 */
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/HubState.h"
#include "hub/player/PlayerDataManager.h"
#include "hub/player/PowerupDataManager.h"

namespace flonk {
namespace {

// The flavor under which the "keys" and "tries" unlockables are both marked complete and looked
// up; the two sides must agree, or an enabled one would not be seen.
constexpr char infiniFlavor[] = "infinipurchase";

PlayerDataManager& Player() {
    return GameManager::GetPlayerDataManager();
}

} // namespace

unsigned GameManager::GetLives() {
    return Player().GetLives();
}

unsigned GameManager::GetMaxLives() {
    return PlayerDataManager::maxLives;
}

unsigned GameManager::GetMaxRegenLives() {
    return PlayerDataManager::maxRegenLives;
}

std::string GameManager::GetRegenLivesRemTime() {
    return Player().GetRegenLivesRemTime();
}

std::string GameManager::GetUnlimitedLivesRemTime() {
    return Player().GetUnlimitedLivesRemTime();
}

bool GameManager::IsUnlimitedLivesEnabled() {
    return Player().IsUnlimitedLivesEnabled();
}

void GameManager::IncLives(unsigned delta) {
    Player().IncLives(delta);
    Hub().updateLivesListeners.Notify();
}

void GameManager::DecLives(unsigned delta) {
    Player().DecLives(delta);
    Hub().updateLivesListeners.Notify();
}

// The lives listeners are told although this is a timer, since unlimited lives also decide whether
// a try can be afforded.
void GameManager::IncUnlimitedLivesTimer(float deltaMinutes) {
    Player().IncUnlimitedLivesTimer(deltaMinutes);
    Hub().updateLivesListeners.Notify();
}

bool GameManager::IsInfiniKeysEnabled() {
    return Player().IsUnlockableComplete(infiniFlavor, "keys");
}

bool GameManager::IsInfiniTriesEnabled() {
    return Player().IsUnlockableComplete(infiniFlavor, "tries");
}

void GameManager::EnableInfiniKeys() {
    Player().SetUnlockableIsComplete(infiniFlavor, "keys");
    Hub().updateKeysListeners.Notify();
}

// Tries have no listener list of their own: BeginLevelTry accepts infini tries in place of lives,
// so the lives listeners are told.
void GameManager::EnableInfiniTries() {
    Player().SetUnlockableIsComplete(infiniFlavor, "tries");
    Hub().updateLivesListeners.Notify();
}

const std::vector<PowerupData>& GameManager::GetPlayerPowerupList(bool exclNonGamePowerups) {
    return GetPowerupDataManager().GetPowerupList(exclNonGamePowerups);
}

unsigned GameManager::GetPowerupCount(const std::string& powerupName) {
    return Player().GetPowerupCount(powerupName);
}

// The name is taken by value, so it stays intact until the last listener has returned, even if a
// listener changes the caller's string.
void GameManager::IncPowerupCount(std::string powerupName, unsigned delta) {
    Player().IncPowerupCount(powerupName, delta);
    Hub().updatePowerupCountListeners.Notify(powerupName);
}

void GameManager::DecPowerupCount(std::string powerupName, unsigned delta) {
    Player().DecPowerupCount(powerupName, delta);
    Hub().updatePowerupCountListeners.Notify(powerupName);
}

unsigned GameManager::GetArcadeTokenCount() {
    return Player().GetArcadeTokenCount();
}

void GameManager::IncArcadeTokenCount(unsigned delta) {
    Player().IncArcadeTokenCount(delta);
    Hub().updateArcadeTokenCountListeners.Notify();
}

void GameManager::DecArcadeTokenCount(unsigned delta) {
    Player().DecArcadeTokenCount(delta);
    Hub().updateArcadeTokenCountListeners.Notify();
}

const std::vector<RewardData>& GameManager::GetPlayerRewardList() {
    return GetRewardDataManager().GetRewardList();
}

RewardStatSpec GameManager::GetRewardProgress(const std::string& rewardName) {
    return Player().GetRewardProgress(rewardName);
}

unsigned GameManager::GetClaimedRewardCount() {
    return Player().GetClaimedRewardCount();
}

// A claim is recorded as a timestamp, and the listeners get the reward's name.
void GameManager::SetRewardClaimed(std::string rewardName) {
    Player().SetRewardClaimTimestamp(rewardName);
    Hub().updateRewardProgressListeners.Notify(rewardName);
}

std::string GameManager::GetCooldownRemTime() {
    return Player().GetCooldownRemTime();
}

// No listener is told of the new cooldown; GetCooldownRemTime has to be asked for it.
void GameManager::ResetCooldownTimer(float deltaMinutes) {
    Player().ResetCooldownTimer(deltaMinutes);
}

} // namespace flonk
