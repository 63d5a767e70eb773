/*
 * Lays out one row each for sound and music, a switch beside a slider, and passes changes straight
 * to the GameManager, which holds the real settings. OnShown copies them back into the widgets, so
 * nothing is remembered here but the audio source and the time of the next allowed sample. Sound
 * changes can play a sample as feedback, while music changes play none.
 */
#include "screens/settings/SoundControls.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

constexpr float switchWidth = 230;

} // namespace

SoundControls::SoundControls() : Widget(Layout::Column(10)) {
    auto sound = Ui(this).Row();
    soundToggle =
        sound.Switch("soundToggle", "sound").Width(switchWidth).OnChange(this, &SoundControls::SoundToggleValueChanged);
    soundSlider = sound.Slider("soundSlider").Grow().OnChange(this, &SoundControls::SoundSliderValueChanged);

    auto music = Ui(this).Row();
    musicToggle =
        music.Switch("musicToggle", "music").Width(switchWidth).OnChange(this, &SoundControls::MusicToggleValueChanged);
    musicSlider = music.Slider("musicSlider").Grow().OnChange(this, &SoundControls::MusicSliderValueChanged);
}

void SoundControls::OnShown() {
    // The silent setters matter: an ordinary change would run the handlers below, writing the
    // value back and perhaps playing a sample just because the panel appeared.
    soundToggle->SetOnSilently(GameManager::IsSoundOn());
    soundSlider->SetValueSilently(GameManager::GetSoundVolume());
    soundSlider->SetInteractable(GameManager::IsSoundOn());
    musicToggle->SetOnSilently(GameManager::IsMusicOn());
    musicSlider->SetValueSilently(GameManager::GetMusicVolume());
    musicSlider->SetInteractable(GameManager::IsMusicOn());
}

void SoundControls::PlaySample() {
    if (soundAudioSource)
        GameManager::PlaySound("itemZap", soundAudioSource);
}

void SoundControls::SoundToggleValueChanged(bool on) {
    GameManager::SetSoundOn(on);
    soundSlider->SetInteractable(on);
    // The hub has been switched on by now, so the sample is requested with sound enabled.
    if (on)
        PlaySample();
}

void SoundControls::MusicToggleValueChanged(bool on) {
    GameManager::SetMusicOn(on);
    musicSlider->SetInteractable(on);
}

void SoundControls::SoundSliderValueChanged(float volume) {
    // The volume is stored on every step of a drag; only the sample below is held back.
    GameManager::SetSoundVolume(volume);
    if (!Time::IsRealReached(soundFeedbackTime))
        return;
    // Spaces samples 0.3 seconds apart: if one plays at 10.0, a change at 10.1 is silent and the
    // next sample can come from 10.3. The start value of 0 lets the first change be heard.
    soundFeedbackTime = Time::Real() + soundFeedbackDeltaTime;
    PlaySample();
}

void SoundControls::MusicSliderValueChanged(float volume) {
    GameManager::SetMusicVolume(volume);
}

} // namespace flonk
