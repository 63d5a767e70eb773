#pragma once

#include "engine/scene/Node.h"

namespace flonk {

class AudioSource;
class JukeboxManager;

// A board's music and its two sound sources: one for the board and its screens, one for the items. All three follow
// the player's settings. The song carries on from one board to the next.
class BoardAudio : public Node {
public:
    BoardAudio();

    void InitAudio();
    void SetSongs(std::vector<std::string> songNames);

    // Notes the song and its place, for the next board to go on from.
    void RememberSong() const;
    static void ForgetSong();

    void MuteSounds();
    void FadeOutMusic();

    Ref<AudioSource> soundAudioSource;
    Ref<AudioSource> soundAudioSource2;
    Ref<AudioSource> musicAudioSource;

private:
    void OnToggleMusic();
    void OnAudioVolumeChange(const std::string& audioFlavor, float newVolume);

    Ref<JukeboxManager> jukebox;
};

} // namespace flonk
