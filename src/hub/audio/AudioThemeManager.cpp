/*
 * Plays named sound effects through the theme that GameManager reports as selected. The
 * constructor loads every theme into a map, and PlaySound looks the theme up anew on each call, so
 * a change of theme takes effect with the next sound.
 */
#include "hub/audio/AudioThemeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"

namespace flonk {

AudioThemeManager::AudioThemeManager() {
    LoadAudioThemeListFromResources();
}

void AudioThemeManager::LoadAudioThemeListFromResources() {
    for (const auto& theme : Resources::LoadAll<AudioThemeData>("AudioThemes"))
        audioThemeMap.emplace(theme->GetAudioThemeName(), *theme);
}

const AudioThemeData* AudioThemeManager::GetAudioThemeData(const std::string& audioThemeName) const {
    const auto found = audioThemeMap.find(audioThemeName);
    return found == audioThemeMap.end() ? nullptr : &found->second;
}

void AudioThemeManager::PlaySound(const std::string& soundName, const Ref<AudioSource>& audioSource) {
    if (!GameManager::IsSoundOn())
        return;
    if (!audioSource) {
        Log("AudioThemeManager.PlaySound called with null audioSource");
        return;
    }
    // A name not asked for before starts at 0. With a gap of 0.01, requests at 5.000 and 5.020 go
    // through, while one at 5.004 is dropped and leaves the stamp at 5.000.
    double& lastTime = soundTimeMap[soundName];
    if (!Time::HasRealPassed(lastTime, minDeltaSoundTime))
        return;
    // Stamped before the lookup, so the messages about a missing theme or clip are held to the
    // same pace.
    lastTime = Time::Real();

    const AudioThemeData* theme = GetAudioThemeData(GameManager::GetAudioThemeName());
    if (!theme)
        Log("AudioThemeManager.PlaySound found no data for selected theme");
    else if (const AudioClip clip = theme->GetAudioClip(soundName))
        audioSource->PlayOneShot(clip);
    else
        Log("AudioThemeManager.PlaySound found no clip for sound {}", soundName);
}

} // namespace flonk
