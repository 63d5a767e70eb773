#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "hub/audio/AudioThemeData.h"

namespace flonk {

class AudioSource;

// Plays sound effects by name from the active audio theme. Ten items zapped in one moment make one sound.
class AudioThemeManager {
public:
    AudioThemeManager();

    const AudioThemeData* GetAudioThemeData(const std::string& audioThemeName) const;
    void PlaySound(const std::string& soundName, const Ref<AudioSource>& audioSource);

private:
    static constexpr double minDeltaSoundTime = 0.01;

    void LoadAudioThemeListFromResources();

    std::map<std::string, AudioThemeData> audioThemeMap;
    std::map<std::string, double> soundTimeMap; // when each sound was last asked for, in real time
};

} // namespace flonk
