#pragma once

#include "engine/scene/Node.h"
#include "foundation/AudioHelper.h"

namespace flonk {

class JukeboxManager;

// The home scene's sound and music. The song that was playing when the player left goes on when they come back.
class HomeAudio : public Node {
public:
    HomeAudio();

    // Takes the hub's volumes, and starts the music after a moment.
    void Init(bool sayTitle);

    void PlaySound(const std::string& soundName) const;
    Ref<AudioSource> GetSoundAudioSource() const { return soundAudioSource; }

    // Before the scene ends.
    void RememberSongAndFadeOut();

private:
    void DelayedPlayMusic();
    void OnToggleMusic();
    void OnAudioVolumeChange(const std::string& audioFlavor, float volume);

    Ref<AudioSource> soundAudioSource;
    Ref<AudioSource> musicAudioSource;
    Ref<JukeboxManager> jukebox;
    AudioHelper audioHelper;
};

} // namespace flonk
