/*
 * Gives each stored value one key, shared by the code that reads and writes it. Changing a string
 * here would leave values already saved under the old key unread.
 */
#pragma once

// The hub's keys in the settings store.
namespace flonk::settingKeys {

inline constexpr char playerId[] = "PlayerId";
inline constexpr char playerName[] = "PlayerName";
inline constexpr char playerStatus[] = "PlayerStatus";
inline constexpr char itemThemeName[] = "ItemThemeName";
inline constexpr char audioThemeName[] = "AudioThemeName";
inline constexpr char languageCode[] = "LanguageCode";
inline constexpr char soundOn[] = "SoundOn";
inline constexpr char musicOn[] = "MusicOn";
inline constexpr char soundVolume[] = "SoundVolume";
inline constexpr char musicVolume[] = "MusicVolume";
inline constexpr char gameSpeed[] = "GameSpeed";

} // namespace flonk::settingKeys
