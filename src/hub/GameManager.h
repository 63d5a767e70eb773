#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Listeners.h"

namespace flonk {

class ArtRezManager;
class AudioSource;
class AudioThemeManager;
class CloudDataManager;
class FestManager;
class ItemThemeManager;
class LanguageManager;
class LevelDataManager;
class PlayerDataManager;
class PowerupDataManager;
class PowerupPartyManager;
class PrizeGridEventManager;
class PrizeLadderEventManager;
class RewardDataManager;
class StickerPartyManager;
class TipPanelManager;
class UnlockableFeatureManager;
struct LevelData;
struct LevelSuite;
struct LevelTrySpec;
struct PowerupData;
struct RewardData;
struct RewardStatSpec;

enum class SceneChange { AtOnce, WithLoadingScreen };

// The game's hub. It owns the managers that outlive scenes, keeps the settings, tells listeners when a setting or a
// possession of the player's changes, and is the way into a level or the editor. Every change is stored at once.
class GameManager {
public:
    GameManager() = delete;

    static constexpr float gameSpeedMin = 0.1f;
    static constexpr float gameSpeedMax = 2.0f;
    static constexpr unsigned maxPlayerLevelCount = 300;
    static constexpr unsigned maxSharedLevelCount = 300;

    static constexpr float levelLoadingSeconds = 2.5f;
    static constexpr float sceneLoadingSeconds = 1.2f;

    // Builds the managers and reads the settings, before the first scene. The hub goes when the engine shuts down.
    static void Build();

    // Back to a first start, except for the player's id, name and status.
    static void ResetAllPlayerData();

    static PlayerDataManager& GetPlayerDataManager();
    static CloudDataManager& GetCloudDataManager();
    static ArtRezManager& GetArtRezManager();
    static ItemThemeManager& GetItemThemeManager();
    static AudioThemeManager& GetAudioThemeManager();
    static LanguageManager& GetLanguageManager();
    static UnlockableFeatureManager& GetUnlockableFeatureManager();
    static TipPanelManager& GetTipPanelManager();
    static FestManager& GetFestManager();
    static PowerupPartyManager& GetPowerupPartyManager();
    static StickerPartyManager& GetStickerPartyManager();
    static PrizeGridEventManager& GetPrizeGridEventManager();
    static PrizeLadderEventManager& GetPrizeLadderEventManager();
    static LevelDataManager& GetLevelDataManager();
    static PowerupDataManager& GetPowerupDataManager();
    static RewardDataManager& GetRewardDataManager();

    // Who is playing what. The id is made on first use.
    static std::string GetAppName();
    static std::string GetAppVersion();
    static const std::string& GetPlayerId();
    static const std::string& GetPlayerName();
    static const std::string& GetPlayerStatus();
    static void SetPlayerName(const std::string& newPlayerName);
    static void SetPlayerStatus(const std::string& newPlayerStatus);

    // Settings. An empty theme name or language code stands for the default.
    static const std::string& GetItemThemeName();
    static const std::string& GetAudioThemeName();
    static const std::string& GetLanguageCode();
    static bool IsSoundOn();
    static bool IsMusicOn();
    static float GetSoundVolume();
    static float GetMusicVolume();
    static float GetSpeed();
    static float GetSpeedPercent(); // 0 at the slowest, 1 at the fastest
    static void SetItemThemeName(const std::string& newItemThemeName);
    static void SetAudioThemeName(const std::string& newAudioThemeName);
    static void SetLanguageCode(const std::string& newLanguageCode);
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);
    static void SetSoundVolume(float newVolume);
    static void SetMusicVolume(float newVolume);
    static void SetSpeed(float newSpeed);

    static void PlaySound(const std::string& soundName, const Ref<AudioSource>& audioSource);

    static void PauseGame(bool stopTime);
    static void UnPauseGame();
    static bool IsGamePaused();

    // The zapbot plays "easy", "medium" or "hard"; anything else counts as "hard".
    static std::string GetZapbotSkillLevel();
    static void SetZapbotSkillLevel(const std::string& skillLevel);
    static Color GetZapbotSkillLevelColor(const std::string& skillLevel);
    static unsigned GetZapbotSkillLevelGoalCount(unsigned rawCount, const std::string& skillLevel);

    // The player's possessions. Changing one saves the record and then tells its listeners.
    static unsigned GetLives();
    static unsigned GetMaxLives();
    static unsigned GetMaxRegenLives();
    static std::string GetRegenLivesRemTime();
    static std::string GetUnlimitedLivesRemTime();
    static bool IsUnlimitedLivesEnabled();
    static void IncLives(unsigned delta);
    static void DecLives(unsigned delta);
    static void IncUnlimitedLivesTimer(float deltaMinutes);

    static bool IsInfiniKeysEnabled();  // every chapter and feature is open
    static bool IsInfiniTriesEnabled(); // a try spends no life
    static void EnableInfiniKeys();
    static void EnableInfiniTries();

    static const std::vector<PowerupData>& GetPlayerPowerupList(bool exclNonGamePowerups);
    static unsigned GetPowerupCount(const std::string& powerupName);
    static void IncPowerupCount(std::string powerupName, unsigned delta);
    static void DecPowerupCount(std::string powerupName, unsigned delta);

    static unsigned GetArcadeTokenCount();
    static void IncArcadeTokenCount(unsigned delta);
    static void DecArcadeTokenCount(unsigned delta);

    static const std::vector<RewardData>& GetPlayerRewardList();
    static RewardStatSpec GetRewardProgress(const std::string& rewardName);
    static unsigned GetClaimedRewardCount();
    static void SetRewardClaimed(std::string rewardName);

    static std::string GetCooldownRemTime();
    static void ResetCooldownTimer(float deltaMinutes);

    // Level sources (see LevelSource.h) and their chapters.
    static bool LevelDataSourceHasChapters(const std::string& dataSource);
    static unsigned LevelDataSourceGetChapterCount(const std::string& dataSource);
    static Color GetDataSourceColor(const std::string& dataSourceName, const std::string& chapterFlavor = "");
    static const std::vector<std::pair<std::string, std::string>>& GetCloudChapterNameMap();
    static std::string GetCloudChapterDisplayName();

    // The name of a chapter's suite under "Levels"; empty for a chapter that is not listed or still locked.
    static std::string GetLevelChapterName(const std::string& dataSource, unsigned chapter);

    // The current suite and level. The callback runs once the source's suite is current.
    static void SetLevelDataSource(std::string dataSource, VoidDelegate callback = {});
    static void SetLevelDataSource(std::string dataSource, unsigned chapter, VoidDelegate callback);
    static std::string GetLevelDataSource();
    static std::string GetLevelDataSourceDesc();
    static unsigned GetLevelChapter();
    static std::shared_ptr<LevelSuite> GetLevelSuite();
    static unsigned GetLevelNumber();
    static std::shared_ptr<LevelData> GetLevelData();
    static std::optional<std::vector<std::string>> GetLevelUnlockableFeatures();

    // A player who needs a life and has none is sent home. The life itself is spent by the first move.
    static void BeginLevelTry(unsigned newLevelNumber, SceneChange change);
    static void LogLevelTry(const LevelTrySpec& levelTrySpec);
    static std::optional<LevelTrySpec> GetLastLevelTrySpec(bool thenClear = false);

    // Level number 0 is a new level.
    static void BeginEditLevel(unsigned newEditLevelNumber, bool clone, SceneChange change);
    static unsigned GetEditLevelNumber();
    static bool GetEditLevelClone();
    static std::shared_ptr<LevelData> GetEditLevelData();

    // Goes to a scene behind the loading screen, which shows a tip for the level (0 for none) for at least that long.
    static void LoadSceneWithTip(const std::string& sceneName, unsigned tipLevelNumber = 0,
                                 float minSeconds = sceneLoadingSeconds);

    // Listeners, given as {this, &Screen::OnLives}. One whose node has been destroyed drops out by itself.
    using UpdatePlayerNameListenerCallback = Listener<>;
    using UpdateLivesListenerCallback = Listener<>;
    using UpdateKeysListenerCallback = Listener<>;
    using UpdatePowerupCountListenerCallback = Listener<const std::string& /* powerupName */>;
    using UpdateArcadeTokenCountListenerCallback = Listener<>;
    using UpdateRewardProgressListenerCallback = Listener<const std::string& /* rewardName */>;
    using ToggleMusicListenerCallback = Listener<>;
    using AdjustVolumeListenerCallback = Listener<const std::string& /* "sound" or "music" */, float>;
    using UpdateItemThemeListenerCallback = Listener<>;
    using UpdateLanguageListenerCallback = Listener<>;

    static void AddUpdatePlayerNameListener(UpdatePlayerNameListenerCallback listener);
    static void RemoveUpdatePlayerNameListener(const UpdatePlayerNameListenerCallback& listener);
    static void AddUpdateLivesListener(UpdateLivesListenerCallback listener);
    static void RemoveUpdateLivesListener(const UpdateLivesListenerCallback& listener);
    static void AddUpdateKeysListener(UpdateKeysListenerCallback listener);
    static void RemoveUpdateKeysListener(const UpdateKeysListenerCallback& listener);
    static void AddUpdatePowerupCountListener(UpdatePowerupCountListenerCallback listener);
    static void RemoveUpdatePowerupCountListener(const UpdatePowerupCountListenerCallback& listener);
    static void AddUpdateArcadeTokenCountListener(UpdateArcadeTokenCountListenerCallback listener);
    static void RemoveUpdateArcadeTokenCountListener(const UpdateArcadeTokenCountListenerCallback& listener);
    static void AddUpdateRewardProgressListener(UpdateRewardProgressListenerCallback listener);
    static void RemoveUpdateRewardProgressListener(const UpdateRewardProgressListenerCallback& listener);
    static void AddToggleMusicListener(ToggleMusicListenerCallback listener);
    static void RemoveToggleMusicListener(const ToggleMusicListenerCallback& listener);
    static void AddAdjustVolumeListener(AdjustVolumeListenerCallback listener);
    static void RemoveAdjustVolumeListener(const AdjustVolumeListenerCallback& listener);
    static void AddUpdateItemThemeListener(UpdateItemThemeListenerCallback listener);
    static void RemoveUpdateItemThemeListener(const UpdateItemThemeListenerCallback& listener);
    static void AddUpdateLanguageListener(UpdateLanguageListenerCallback listener);
    static void RemoveUpdateLanguageListener(const UpdateLanguageListenerCallback& listener);
};

} // namespace flonk
