/*
 * Creates the hub, gives access to its managers, resets the player's progress and switches the
 * pause on and off. All of it works on one HubState that Build creates and an engine reset
 * destroys. Every access goes through Hub(), so Build has to run before anything else here.
 */
#include "hub/GameManager.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Time.h"
#include "events/RewardDataManager.h"
#include "events/coins/FestManager.h"
#include "events/coins/PowerupPartyManager.h"
#include "events/coins/StickerPartyManager.h"
#include "events/prizes/PrizeGridEventManager.h"
#include "events/prizes/PrizeLadderEventManager.h"
#include "hub/HubState.h"
#include "hub/audio/AudioThemeManager.h"
#include "hub/language/LanguageManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"
#include "hub/player/PowerupDataManager.h"
#include "hub/themes/ArtRezManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/unlocks/TipPanelManager.h"
#include "hub/unlocks/UnlockableFeatureManager.h"
#include "server/CloudDataManager.h"

namespace flonk {
namespace {

// Empty until Build and again after a reset. An optional lets the hub be destroyed at a chosen
// moment instead of at program exit.
std::optional<HubState> hub;

const OnReset forgetHub([] { hub.reset(); });

} // namespace

// Throws before Build or after the reset, so use at the wrong time shows up at once. References
// taken from it, or from the managers' getters, die with the hub and must not be kept beyond it.
HubState& Hub() {
    if (!hub)
        throw std::logic_error("the hub is used before GameManager::Build");
    return *hub;
}

// The order matters: a manager may call the hub for those that come before it.
void GameManager::Build() {
    // The hub exists from here on, so Hub() already works inside the managers' constructors. The
    // pointers are filled one by one, and a getter for a manager further down would still
    // dereference null. A new manager therefore belongs below all those that its constructor uses.
    hub.emplace();
    // Loaded ahead of the managers, so that their constructors can already find the player's
    // identity in the hub.
    hub->identity = PlayerIdentity::Load();
    hub->playerDataManager = std::make_unique<PlayerDataManager>();
    hub->cloudDataManager = std::make_unique<CloudDataManager>();
    // The screen size is read at this moment, so the screen has to be set up before Build is
    // called.
    hub->artRezManager = std::make_unique<ArtRezManager>(Screen::Size());
    hub->itemThemeManager = std::make_unique<ItemThemeManager>();
    hub->audioThemeManager = std::make_unique<AudioThemeManager>();
    hub->languageManager = std::make_unique<LanguageManager>();
    hub->unlockableFeatureManager = std::make_unique<UnlockableFeatureManager>();
    hub->tipPanelManager = std::make_unique<TipPanelManager>();
    hub->festManager = std::make_unique<FestManager>();
    hub->powerupPartyManager = std::make_unique<PowerupPartyManager>();
    hub->stickerPartyManager = std::make_unique<StickerPartyManager>();
    hub->prizeGridEventManager = std::make_unique<PrizeGridEventManager>();
    hub->prizeLadderEventManager = std::make_unique<PrizeLadderEventManager>();
    hub->levelDataManager = std::make_unique<LevelDataManager>();
    hub->powerupDataManager = std::make_unique<PowerupDataManager>();
    hub->rewardDataManager = std::make_unique<RewardDataManager>();
    // Comes after all the managers, so a constructor that looks at the hub's settings does not see
    // the stored ones yet.
    hub->settings = GameSettings::Load();
    SetLogOutput(false);
}

void GameManager::ResetAllPlayerData() {
    // Fetched first: without a hub this throws before anything has been deleted.
    HubState& state = Hub();
    state.levelNumber = 1;
    state.editLevelNumber = 0;
    state.editLevelClone = false;
    state.isGamePaused = false;
    // Both copies must go. Clearing only the one in memory would bring the old settings back at
    // the next Build, and deleting only the stored one would leave them in use until then.
    state.settings = {};
    GameSettings::DeleteStored();

    // The managers are reset before the setters below run, so whatever reacts to a new theme or
    // language finds the data already reset. The identity in the hub is not touched here.
    GetPlayerDataManager().ResetAll();
    GetCloudDataManager().ResetAll();
    GetLevelDataManager().ResetPlayerLevelSuiteAndDataSource();
    GetRewardDataManager().ResetAll();

    // Through the setters, so that whatever is on the screen follows.
    SetItemThemeName("");
    SetAudioThemeName("");
    SetLanguageCode("");
}

PlayerDataManager& GameManager::GetPlayerDataManager() {
    return *Hub().playerDataManager;
}

CloudDataManager& GameManager::GetCloudDataManager() {
    return *Hub().cloudDataManager;
}

RewardDataManager& GameManager::GetRewardDataManager() {
    return *Hub().rewardDataManager;
}

ArtRezManager& GameManager::GetArtRezManager() {
    return *Hub().artRezManager;
}

ItemThemeManager& GameManager::GetItemThemeManager() {
    return *Hub().itemThemeManager;
}

AudioThemeManager& GameManager::GetAudioThemeManager() {
    return *Hub().audioThemeManager;
}

LanguageManager& GameManager::GetLanguageManager() {
    return *Hub().languageManager;
}

UnlockableFeatureManager& GameManager::GetUnlockableFeatureManager() {
    return *Hub().unlockableFeatureManager;
}

TipPanelManager& GameManager::GetTipPanelManager() {
    return *Hub().tipPanelManager;
}

FestManager& GameManager::GetFestManager() {
    return *Hub().festManager;
}

PowerupPartyManager& GameManager::GetPowerupPartyManager() {
    return *Hub().powerupPartyManager;
}

StickerPartyManager& GameManager::GetStickerPartyManager() {
    return *Hub().stickerPartyManager;
}

PrizeGridEventManager& GameManager::GetPrizeGridEventManager() {
    return *Hub().prizeGridEventManager;
}

PrizeLadderEventManager& GameManager::GetPrizeLadderEventManager() {
    return *Hub().prizeLadderEventManager;
}

LevelDataManager& GameManager::GetLevelDataManager() {
    return *Hub().levelDataManager;
}

PowerupDataManager& GameManager::GetPowerupDataManager() {
    return *Hub().powerupDataManager;
}

void GameManager::PlaySound(const std::string& soundName, const Ref<AudioSource>& audioSource) {
    GetAudioThemeManager().PlaySound(soundName, audioSource);
}

// The flag is set either way. With stopTime false, scene time runs on, and code that should stand
// still has to ask IsGamePaused itself.
void GameManager::PauseGame(bool stopTime) {
    Hub().isGamePaused = true;
    if (stopTime)
        Time::SetScale(0);
}

void GameManager::UnPauseGame() {
    Hub().isGamePaused = false;
    // Sets normal speed whatever the scale was before the pause. Pauses are not counted either:
    // after two calls of PauseGame, one call here ends both.
    Time::SetScale(1);
}

bool GameManager::IsGamePaused() {
    return Hub().isGamePaused;
}

} // namespace flonk
