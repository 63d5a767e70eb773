#pragma once

#include "hub/audio/SceneAudio.h"

namespace flonk {

// The home scene's sound and music.
class HomeAudio : public SceneAudio {
public:
    HomeAudio();

    // Starts the music after a moment.
    void Init(bool sayTitle);
    Ref<AudioSource> GetSoundAudioSource() const { return soundAudioSource; }

    // Before the scene ends.
    void RememberSongAndFadeOut();
};

} // namespace flonk
