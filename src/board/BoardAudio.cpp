/*
 * Gives a board its list of songs and a second sound source that takes its volume from the first,
 * both at construction and after a volume change.
 */
#include "board/BoardAudio.h"

#include "engine/audio/AudioSource.h"

namespace flonk {

BoardAudio::BoardAudio()
    : SceneAudio({"Marble-Garden-by-flOnk", "Slow-Orbit-by-flOnk", "Tea-for-Three-by-flOnk", "Lantern-Walk-by-flOnk",
                  "Paper-Boats-by-flOnk"}) {
    soundAudioSource2 = Add<AudioSource>("soundAudioSource2");
    soundAudioSource2->SetVolume(soundAudioSource->Volume());
}

void BoardAudio::RememberSong() const {
    // About as long as the change of scene takes.
    constexpr float songGapSeconds = 0.2f;
    SceneAudio::RememberSong(songGapSeconds);
}

void BoardAudio::OnAudioVolumeChange(const std::string& audioFlavor, float newVolume) {
    // Must run first: the next line copies whatever volume soundAudioSource has after this call.
    SceneAudio::OnAudioVolumeChange(audioFlavor, newVolume);
    soundAudioSource2->SetVolume(soundAudioSource->Volume());
}

} // namespace flonk
