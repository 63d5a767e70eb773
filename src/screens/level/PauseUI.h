#pragma once

#include "kit/Modal.h"

namespace flonk {

class AudioSource;
class Board;
class HelpUI;
class JukeboxManager;
class SoundControls;

// The pause screen: sound and music, help, and the three ways on, each with what it costs. Game time stands still
// while it is up. The board shows it and acts on its events.
class PauseUI : public Modal {
public:
    explicit PauseUI(Ref<Board> board);

    void SetAudioSources(Ref<AudioSource> soundSource, Ref<AudioSource> musicSource);

    void OnStart() override;
    void OnShown() override;

    ListenerList<> resumeButtonListeners;
    ListenerList<> restartButtonListeners;
    ListenerList<> abandonButtonListeners;

private:
    void BuildNowPlaying();
    void BuildWaysOn();

    void ShowNowPlaying();
    void PlayNextSongButtonPressed();
    void ResumeButtonPressed();
    void HelpButtonPressed();
    void RestartButtonPressed();
    void AbandonButtonPressed();

    Ref<Board> board;
    Ref<SoundControls> soundControls;
    Ref<Widget> nowPlayingPanel;
    Ref<Label> nowPlayingValueText;
    Ref<Button> nextSongButton;
    Ref<Button> retryButton;
    Ref<Label> retryTriesRemainingText;
    Ref<Label> abandonTriesRemainingText;
    Ref<Widget> infiniTryPanel;
    Ref<HelpUI> helpCanvas;
    Ref<JukeboxManager> jukeboxManager;
    Ref<AudioSource> musicAudioSource;
};

} // namespace flonk
