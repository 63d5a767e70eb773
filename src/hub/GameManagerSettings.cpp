/*
 * Keeps the player's identity and settings both in memory and in the settings store. The Load
 * methods fill the structs from the store, getters read the hub state, and setters change the
 * state, write the store and then notify the listeners where the setting has a list. The zapbot
 * skill level differs: it is held in memory only and is gone after a restart.
 */
#include <algorithm>
#include <cmath>

#include "engine/data/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "hub/GameManager.h"
#include "hub/HubState.h"
#include "hub/SettingKeys.h"
#include "hub/language/LanguageManager.h"

namespace flonk {

namespace keys = settingKeys;

PlayerIdentity PlayerIdentity::Load() {
    return {Settings::GetString(keys::playerId), Settings::GetString(keys::playerName),
            Settings::GetString(keys::playerStatus)};
}

namespace {

// A hand-edited or damaged file may hold any number; what is out of range is brought into it, and what is no number
// at all gives way to the default.
float StoredFloat(const char* key, float fallback, float min, float max) {
    // Clamping alone would not do, as comparisons with NaN are false and clamp would hand it back.
    // For the music volume, with range 0 to 1 and default 0.5, a stored 1.7 becomes 1, -2 becomes
    // 0, and NaN or infinity becomes 0.5.
    const float stored = Settings::GetFloat(key, fallback);
    return std::isfinite(stored) ? std::clamp(stored, min, max) : fallback;
}

} // namespace

// A default GameSettings supplies the fallbacks for switches and numbers. A switch is on only if
// the stored number is exactly 1, so a stored 2 reads as off. The infinite bounds given for the
// speed let any finite value through.
GameSettings GameSettings::Load() {
    const GameSettings defaults;
    return {
        .itemThemeName = Settings::GetString(keys::itemThemeName),
        .audioThemeName = Settings::GetString(keys::audioThemeName),
        .languageCode = Settings::GetString(keys::languageCode),
        .isSoundOn = Settings::GetInt(keys::soundOn, defaults.isSoundOn) == 1,
        .isMusicOn = Settings::GetInt(keys::musicOn, defaults.isMusicOn) == 1,
        .soundVolume = StoredFloat(keys::soundVolume, defaults.soundVolume, 0, 1),
        .musicVolume = StoredFloat(keys::musicVolume, defaults.musicVolume, 0, 1),
        .speed = StoredFloat(keys::gameSpeed, defaults.speed, -HUGE_VALF, HUGE_VALF), // GetSpeed keeps it in range
    };
}

// Leaves the player's id, name and status in the store, and doesn't touch the values already held
// in the hub state.
void GameSettings::DeleteStored() {
    for (const char* key : {keys::itemThemeName, keys::audioThemeName, keys::languageCode, keys::soundOn, keys::musicOn,
                            keys::soundVolume, keys::musicVolume, keys::gameSpeed})
        Settings::DeleteKey(key);
}

std::string GameManager::GetAppName() {
    return "flOnk!";
}

std::string GameManager::GetAppVersion() {
    return Device::AppVersion();
}

// The id is made on the first request and saved at once, so that later calls and later runs return
// the same one. An empty id counts as none.
const std::string& GameManager::GetPlayerId() {
    std::string& playerId = Hub().identity.playerId;
    if (playerId.empty()) {
        playerId = Crypto::NewUuid();
        Settings::SetString(keys::playerId, playerId);
    }
    return playerId;
}

const std::string& GameManager::GetPlayerName() {
    return Hub().identity.playerName;
}

void GameManager::SetPlayerName(const std::string& newPlayerName) {
    Hub().identity.playerName = newPlayerName;
    Settings::SetString(keys::playerName, newPlayerName);
    Hub().updatePlayerNameListeners.Notify();
}

const std::string& GameManager::GetPlayerStatus() {
    return Hub().identity.playerStatus;
}

void GameManager::SetPlayerStatus(const std::string& newPlayerStatus) {
    Hub().identity.playerStatus = newPlayerStatus;
    Settings::SetString(keys::playerStatus, newPlayerStatus);
}

const std::string& GameManager::GetItemThemeName() {
    return Hub().settings.itemThemeName;
}

void GameManager::SetItemThemeName(const std::string& newItemThemeName) {
    Hub().settings.itemThemeName = newItemThemeName;
    Settings::SetString(keys::itemThemeName, newItemThemeName);
    Hub().updateItemThemeListeners.Notify();
}

const std::string& GameManager::GetAudioThemeName() {
    return Hub().settings.audioThemeName;
}

void GameManager::SetAudioThemeName(const std::string& newAudioThemeName) {
    Hub().settings.audioThemeName = newAudioThemeName;
    Settings::SetString(keys::audioThemeName, newAudioThemeName);
}

const std::string& GameManager::GetLanguageCode() {
    return Hub().settings.languageCode;
}

// The language manager is switched before the listeners are told, so that texts they fetch in
// response can be in the new language.
void GameManager::SetLanguageCode(const std::string& newLanguageCode) {
    Hub().settings.languageCode = newLanguageCode;
    Settings::SetString(keys::languageCode, newLanguageCode);
    GetLanguageManager().SetLanguageCode(newLanguageCode, false);
    Hub().updateLanguageListeners.Notify();
}

bool GameManager::IsSoundOn() {
    return Hub().settings.isSoundOn;
}

void GameManager::SetSoundOn(bool on) {
    Hub().settings.isSoundOn = on;
    Settings::SetInt(keys::soundOn, on);
}

bool GameManager::IsMusicOn() {
    return Hub().settings.isMusicOn;
}

void GameManager::SetMusicOn(bool on) {
    Hub().settings.isMusicOn = on;
    Settings::SetInt(keys::musicOn, on);
    Hub().toggleMusicListeners.Notify();
}

float GameManager::GetSoundVolume() {
    return Hub().settings.soundVolume;
}

void GameManager::SetSoundVolume(float newVolume) {
    Hub().settings.soundVolume = newVolume;
    Settings::SetFloat(keys::soundVolume, newVolume);
    Hub().adjustVolumeListeners.Notify("sound", newVolume);
}

float GameManager::GetMusicVolume() {
    return Hub().settings.musicVolume;
}

void GameManager::SetMusicVolume(float newVolume) {
    Hub().settings.musicVolume = newVolume;
    Settings::SetFloat(keys::musicVolume, newVolume);
    Hub().adjustVolumeListeners.Notify("music", newVolume);
}

// Clamps on reading because Load takes over a stored speed unbounded; SetSpeed clamps on writing,
// so what it sets is already in range.
float GameManager::GetSpeed() {
    return std::clamp(Hub().settings.speed, gameSpeedMin, gameSpeedMax);
}

float GameManager::GetSpeedPercent() {
    return (Hub().settings.speed - gameSpeedMin) / (gameSpeedMax - gameSpeedMin);
}

void GameManager::SetSpeed(float newSpeed) {
    Hub().settings.speed = std::clamp(newSpeed, gameSpeedMin, gameSpeedMax);
    Settings::SetFloat(keys::gameSpeed, Hub().settings.speed);
}

// Until a level is set, or after an empty one is set, the answer is "hard".
std::string GameManager::GetZapbotSkillLevel() {
    return Hub().zapbotSkillLevel.empty() ? "hard" : Hub().zapbotSkillLevel;
}

void GameManager::SetZapbotSkillLevel(const std::string& skillLevel) {
    Hub().zapbotSkillLevel = skillLevel;
}

// Any name other than "easy" or "medium" gets the color for hard.
Color GameManager::GetZapbotSkillLevelColor(const std::string& skillLevel) {
    if (skillLevel == "easy")
        return {0.94f, 0.88f, 0};
    if (skillLevel == "medium")
        return {0.96f, 0.57f, 0.19f};
    return {0.9f, 0.3f, 0.35f};
}

// The cast drops the fraction, so a raw count of 12 becomes 9 on easy (from 9.6) and 10 on medium
// (from 10.8). Other levels keep the full count.
unsigned GameManager::GetZapbotSkillLevelGoalCount(unsigned rawCount, const std::string& skillLevel) {
    if (skillLevel == "easy")
        return static_cast<unsigned>(0.8f * rawCount);
    if (skillLevel == "medium")
        return static_cast<unsigned>(0.9f * rawCount);
    return rawCount;
}

} // namespace flonk
