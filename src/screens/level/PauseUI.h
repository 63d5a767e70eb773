#pragma once

#include "kit/Modal.h"

namespace flonk {

class AudioSource;
class Board;
class HelpUI;
class NowPlayingPanel;
class SoundControls;

// The pause screen: sound and music, help, and the three ways on, each with what it costs. Game time stands still
// while it is up. The board shows it and acts on its events.
class PauseUI : public Modal {
public:
    explicit PauseUI(Ref<Board> board);

    void SetAudioSources(Ref<AudioSource> soundSource, Ref<AudioSource> musicSource);

    void OnShown() override;

    ListenerList<> resumeButtonListeners;
    ListenerList<> restartButtonListeners;
    ListenerList<> abandonButtonListeners;

private:
    void BuildWaysOn();

    void ResumeButtonPressed();
    void HelpButtonPressed();
    void RestartButtonPressed();
    void AbandonButtonPressed();

    Ref<Board> board;
    Ref<SoundControls> soundControls;
    Ref<NowPlayingPanel> nowPlayingPanel;
    Ref<GlossButton> retryButton;
    Ref<Label> retryTriesRemainingText;
    Ref<Label> abandonTriesRemainingText;
    Ref<Widget> infiniTryPanel;
    Ref<HelpUI> helpCanvas;
};

} // namespace flonk
