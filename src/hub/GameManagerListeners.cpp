/*
 * Adds callbacks to the listener lists in the hub state and removes them again, so that other code
 * can follow changes without polling. GameManager's setters change the value first and then call
 * Notify on the matching list, so a listener that asks GameManager sees the new value. Each list
 * has its own callback type, which decides what a listener receives, and each Add has a Remove
 * that works on the same list.
 */
#include "hub/GameManager.h"
#include "hub/HubState.h"

namespace flonk {

void GameManager::AddUpdatePlayerNameListener(UpdatePlayerNameListenerCallback listener) {
    Hub().updatePlayerNameListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdatePlayerNameListener(const UpdatePlayerNameListenerCallback& listener) {
    Hub().updatePlayerNameListeners.Remove(listener);
}

// Called after IncLives, DecLives, IncUnlimitedLivesTimer and EnableInfiniTries, so it covers the
// right to play as well as the count of lives.
void GameManager::AddUpdateLivesListener(UpdateLivesListenerCallback listener) {
    Hub().updateLivesListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdateLivesListener(const UpdateLivesListenerCallback& listener) {
    Hub().updateLivesListeners.Remove(listener);
}

void GameManager::AddUpdateKeysListener(UpdateKeysListenerCallback listener) {
    Hub().updateKeysListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdateKeysListener(const UpdateKeysListenerCallback& listener) {
    Hub().updateKeysListeners.Remove(listener);
}

// The callback receives the name of the powerup whose count changed, not the new count.
void GameManager::AddUpdatePowerupCountListener(UpdatePowerupCountListenerCallback listener) {
    Hub().updatePowerupCountListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdatePowerupCountListener(const UpdatePowerupCountListenerCallback& listener) {
    Hub().updatePowerupCountListeners.Remove(listener);
}

void GameManager::AddUpdateArcadeTokenCountListener(UpdateArcadeTokenCountListenerCallback listener) {
    Hub().updateArcadeTokenCountListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdateArcadeTokenCountListener(const UpdateArcadeTokenCountListenerCallback& listener) {
    Hub().updateArcadeTokenCountListeners.Remove(listener);
}

void GameManager::AddUpdateRewardProgressListener(UpdateRewardProgressListenerCallback listener) {
    Hub().updateRewardProgressListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdateRewardProgressListener(const UpdateRewardProgressListenerCallback& listener) {
    Hub().updateRewardProgressListeners.Remove(listener);
}

// No argument says whether music is now on; a listener asks IsMusicOn.
void GameManager::AddToggleMusicListener(ToggleMusicListenerCallback listener) {
    Hub().toggleMusicListeners.Add(std::move(listener));
}

void GameManager::RemoveToggleMusicListener(const ToggleMusicListenerCallback& listener) {
    Hub().toggleMusicListeners.Remove(listener);
}

// One list serves both volumes: the first argument is "sound" or "music" and the second the new
// volume, so a listener must check which one it is for.
void GameManager::AddAdjustVolumeListener(AdjustVolumeListenerCallback listener) {
    Hub().adjustVolumeListeners.Add(std::move(listener));
}

void GameManager::RemoveAdjustVolumeListener(const AdjustVolumeListenerCallback& listener) {
    Hub().adjustVolumeListeners.Remove(listener);
}

void GameManager::AddUpdateItemThemeListener(UpdateItemThemeListenerCallback listener) {
    Hub().updateItemThemeListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdateItemThemeListener(const UpdateItemThemeListenerCallback& listener) {
    Hub().updateItemThemeListeners.Remove(listener);
}

void GameManager::AddUpdateLanguageListener(UpdateLanguageListenerCallback listener) {
    Hub().updateLanguageListeners.Add(std::move(listener));
}

void GameManager::RemoveUpdateLanguageListener(const UpdateLanguageListenerCallback& listener) {
    Hub().updateLanguageListeners.Remove(listener);
}

} // namespace flonk
