#pragma once

#include "kit/Panel.h"

namespace flonk {

class AudioSource;
class Button;
class Label;

// The song that the scene's jukebox is playing, and a button for the next one.
class NowPlayingPanel : public Panel {
public:
    NowPlayingPanel();

    void SetMusicAudioSource(Ref<AudioSource> source) { musicAudioSource = source; }

    void OnStart() override;
    void OnShown() override { ShowSong(); }

private:
    void ShowSong();
    void PlayNextSongButtonPressed();

    Ref<Label> nowPlayingValueText;
    Ref<Button> nextSongButton;
    Ref<AudioSource> musicAudioSource;
};

} // namespace flonk
