#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/Ref.h"

namespace flonk {

class AudioSource;

// A screen's audio sources by name, so that a change of volume can find them.
class AudioHelper {
public:
    // A name that is taken keeps its first source, and the mistake is logged.
    void AddAudioSource(const std::string& audioFlavor, Ref<AudioSource> audioSource);
    void SetVolume(const std::string& audioFlavor, float volume);

private:
    std::unordered_map<std::string, Ref<AudioSource>> audioSourceMap;
};

} // namespace flonk
