#pragma once

#include "kit/Modal.h"

namespace flonk {

class AudioSource;

// How to make a level, and the sound settings, since the editor has no settings screen. Whoever shows it pauses the
// game; closing it ends the pause.
class EditHelpUI : public Modal {
public:
    EditHelpUI(Ref<AudioSource> soundAudioSource, Ref<AudioSource> musicAudioSource);

    void OnStart() override;

private:
    void BuildTopics();
    void ShowNowPlaying();
    void DoneButtonPressed();

    Ref<Widget> nowPlayingPanel;
};

} // namespace flonk
