#pragma once

#include "engine/scene/Node.h"
#include "foundation/utils/AudioHelper.h"

namespace flonk {

class JukeboxManager;

// A scene's sound and music sources, which follow the player's settings, and its jukebox. Each scene keeps a
// bookmark of its own, so that the song which was playing when the player left goes on when they come back.
class SceneAudio : public Node {
public:
    explicit SceneAudio(std::vector<std::string> songNames);

    void SetSongs(std::vector<std::string> songNames);
    void PlaySound(const std::string& soundName) const;

    // Goes on from the bookmark, which is used up, or else plays the first song.
    void StartMusic();

    // Bookmarks the song as it will be that many seconds from now.
    void RememberSong(float secondsAhead) const;
    void FadeOutMusic();

    Ref<AudioSource> soundAudioSource;
    Ref<AudioSource> musicAudioSource;

protected:
    virtual void OnAudioVolumeChange(const std::string& audioFlavor, float newVolume);

private:
    void OnToggleMusic();

    Ref<JukeboxManager> jukebox;
    AudioHelper audioHelper;
};

} // namespace flonk
