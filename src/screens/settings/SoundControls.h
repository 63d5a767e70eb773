#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class AudioSource;
class Slider;
class Toggle;

// The sound and music switches with their volume sliders. They show the hub's settings whenever they appear.
class SoundControls : public Widget {
public:
    SoundControls();

    // Where the sample sound is played.
    void SetSoundAudioSource(Ref<AudioSource> source) { soundAudioSource = source; }
    void PlaySample();

    void OnShown() override;

private:
    static constexpr float soundFeedbackDeltaTime = 0.3f;

    void SoundToggleValueChanged(bool on);
    void MusicToggleValueChanged(bool on);
    void SoundSliderValueChanged(float volume);
    void MusicSliderValueChanged(float volume);

    Ref<Toggle> soundToggle;
    Ref<Toggle> musicToggle;
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<AudioSource> soundAudioSource;
    double soundFeedbackTime = 0; // real time, since the game may be paused
};

} // namespace flonk
