/*
 * Keeps one audio source per name and hands volume changes to it; a source must be added before
 * its volume can be set.
 */
#include "foundation/utils/AudioHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace flonk {

void AudioHelper::AddAudioSource(const std::string& audioFlavor, Ref<AudioSource> audioSource) {
    // emplace leaves a taken entry untouched and reports that through second.
    if (!audioSourceMap.emplace(audioFlavor, audioSource).second)
        LogError("***AudioHelper.AddAudioSource called twice with audioFlavor {}", audioFlavor);
}

void AudioHelper::SetVolume(const std::string& audioFlavor, float volume) {
    const auto found = audioSourceMap.find(audioFlavor);
    if (found == audioSourceMap.end())
        Log("AudioHelper.SetVolume called with invalid audioFlavor {}, ignored", audioFlavor);
    else
        found->second->SetVolume(volume);
}

} // namespace flonk
