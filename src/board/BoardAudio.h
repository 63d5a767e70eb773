#pragma once

#include "hub/audio/SceneAudio.h"

namespace flonk {

// A board's music and its two sound sources: one for the board and its screens, one for the items.
class BoardAudio : public SceneAudio {
public:
    BoardAudio();

    void InitAudio() { StartMusic(); }

    // Notes the song and its place, for the next board to go on from.
    void RememberSong() const;
    void MuteSounds() { OnAudioVolumeChange("sound", 0); }

    Ref<AudioSource> soundAudioSource2;

private:
    void OnAudioVolumeChange(const std::string& audioFlavor, float newVolume) override;
};

} // namespace flonk
