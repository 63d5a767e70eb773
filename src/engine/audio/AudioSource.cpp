/*
 * Works out the position in a clip from the clock and two fields, cue and startTime, without
 * asking the speaker. Only RunFrom and RestAt change that pair, and each starts or stops the
 * stream along with it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundCapture.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Time.h"

namespace flonk {

AudioSource::~AudioSource() {
    Speaker::StopStream(this);
    Speaker::StopSounds(this);
}

void AudioSource::SetClip(AudioClip newClip) {
    RestAt(0);
    clip = newClip;
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
    Speaker::SetVolume(this, volume);
}

void AudioSource::SetLoop(bool on) {
    if (on == loop)
        return;
    // Both readings are taken before loop changes, because IsPlaying and PlayTime depend on it.
    // The stream takes its looping only when it starts, so a running one is restarted from the
    // same place.
    const bool wasPlaying = IsPlaying();
    RestAt(PlayTime());
    loop = on;
    if (wasPlaying)
        RunFrom(cue);
}

void AudioSource::Play() {
    // A startTime above 0 means running or run out, and both begin again at 0; only a source at
    // rest goes on from its cue.
    if (clip && !IsDestroyed())
        RunFrom(startTime > 0 ? 0 : cue);
}

void AudioSource::Pause() {
    RestAt(PlayTime());
}

void AudioSource::Stop() {
    RestAt(0);
    Speaker::StopSounds(this);
}

bool AudioSource::IsPlaying() const {
    return startTime > 0 && (loop || Elapsed() < clip.Length());
}

float AudioSource::PlayTime() const {
    if (startTime == 0)
        return cue;
    // A looping clip of 10 s that has run for 23 s is at 3 s.
    return IsPlaying() ? static_cast<float>(std::fmod(Elapsed(), clip.Length())) : 0;
}

void AudioSource::SetPlayTime(float seconds) {
    seconds = std::clamp(seconds, 0.0f, clip.Length());
    if (IsPlaying())
        RunFrom(seconds);
    else
        RestAt(seconds);
}

void AudioSource::PlayOneShot(AudioClip sound) {
    if (!sound || IsDestroyed())
        return;
    // Recorded before the speaker is asked, so captures also work without an audio device.
    SoundCapture::Record(sound);
    Speaker::PlaySound(this, sound, volume);
}

double AudioSource::Elapsed() const {
    return cue + Time::Real() - startTime;
}

void AudioSource::RunFrom(float seconds) {
    cue = seconds;
    startTime = Time::Real();
    Speaker::PlayStream(this, clip, seconds, loop, volume);
}

void AudioSource::RestAt(float seconds) {
    cue = seconds;
    startTime = 0;
    Speaker::StopStream(this);
}

} // namespace flonk
