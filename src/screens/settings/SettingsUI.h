#pragma once

#include "kit/Modal.h"

namespace flonk {

class AudioSource;
class SoundControls;

// The settings card: sound and music, themes, language, the player's name, and the way to start the game afresh.
class SettingsUI : public Modal {
public:
    SettingsUI();

    void SetSoundAudioSource(Ref<AudioSource> soundAudioSource);

    void OnStart() override;

    ListenerList<> gameResetListeners;

private:
    void BuildThemes(Widget& parent);
    void BuildPlayerButtons(Widget& parent);

    void OnUpdatePlayerName();
    void OnUpdateLanguage();
    void AudioThemeSoundCheck();
    void PlayerNameButtonPressed() { playerNameCanvas->SetActive(true); }
    void LanguageButtonPressed() { languageCanvas->SetActive(true); }
    void ResetButtonPressed() { confirmResetGameCanvas->SetActive(true); }
    void DoneButtonPressed() { SetActive(false); }
    void ConfirmResetLevelButtonPressed();

    Ref<SoundControls> soundControls;
    Ref<GlossButton> playerNameButton;
    Ref<Label> playerNameText;
    Ref<Label> languageValueText;
    Ref<Modal> playerNameCanvas;
    Ref<Modal> languageCanvas;
    Ref<Modal> confirmResetGameCanvas;
};

} // namespace flonk
