/*
 * Holds the data behind GameManager in one object: identity, settings, listener lists, managers
 * and the current level choices. The identity and settings structs can load themselves from the
 * settings store, and GameManager's methods reach the whole through Hub.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Listeners.h"
#include "hub/GameManager.h"
#include "hub/player/LevelTrySpec.h"

namespace flonk {

// The player's settings, at their defaults.
struct GameSettings {
    std::string itemThemeName;
    std::string audioThemeName;
    std::string languageCode;
    bool isSoundOn = true;
    bool isMusicOn = true;
    float soundVolume = 1;
    float musicVolume = 0.5f;
    float speed = 1; // as stored, so perhaps out of range

    static GameSettings Load();
    static void DeleteStored();
};

// An empty playerId means that none has been made yet; GetPlayerId fills it in.
struct PlayerIdentity {
    std::string playerId;
    std::string playerName;
    std::string playerStatus;

    static PlayerIdentity Load();
};

// Everything that GameManager holds. Only its own source files look in here.
struct HubState {
    PlayerIdentity identity;
    GameSettings settings;

    // The template arguments are what Notify passes to each callback; a list without any only
    // signals that something changed.
    ListenerList<> updatePlayerNameListeners;
    ListenerList<> updateLivesListeners;
    ListenerList<> updateKeysListeners;
    ListenerList<const std::string&> updatePowerupCountListeners;
    ListenerList<> updateArcadeTokenCountListeners;
    ListenerList<const std::string&> updateRewardProgressListeners;
    ListenerList<> toggleMusicListeners;
    ListenerList<const std::string&, float> adjustVolumeListeners;
    ListenerList<> updateItemThemeListeners;
    ListenerList<> updateLanguageListeners;

    // The managers are owned here. Members are destroyed in reverse order of declaration, so the
    // managers go before the listener lists and settings above, and the player data manager is the
    // last of them to go.
    std::unique_ptr<PlayerDataManager> playerDataManager;
    std::unique_ptr<CloudDataManager> cloudDataManager;
    std::unique_ptr<ArtRezManager> artRezManager;
    std::unique_ptr<ItemThemeManager> itemThemeManager;
    std::unique_ptr<AudioThemeManager> audioThemeManager;
    std::unique_ptr<LanguageManager> languageManager;
    std::unique_ptr<UnlockableFeatureManager> unlockableFeatureManager;
    std::unique_ptr<TipPanelManager> tipPanelManager;
    std::unique_ptr<FestManager> festManager;
    std::unique_ptr<PowerupPartyManager> powerupPartyManager;
    std::unique_ptr<StickerPartyManager> stickerPartyManager;
    std::unique_ptr<PrizeGridEventManager> prizeGridEventManager;
    std::unique_ptr<PrizeLadderEventManager> prizeLadderEventManager;
    std::unique_ptr<LevelDataManager> levelDataManager;
    std::unique_ptr<PowerupDataManager> powerupDataManager;
    std::unique_ptr<RewardDataManager> rewardDataManager;

    unsigned levelNumber = 1;
    // 0 means that no level is chosen for editing.
    unsigned editLevelNumber = 0;
    bool editLevelClone = false;
    bool isGamePaused = false;
    // Emptied when BeginLevelTry starts a try, and filled by LogLevelTry.
    std::optional<LevelTrySpec> lastLevelTrySpec;
    std::string zapbotSkillLevel;
};

// Throws before GameManager::Build.
HubState& Hub();

} // namespace flonk
