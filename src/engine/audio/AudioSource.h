#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace flonk {

// Plays one clip of its own, such as a song, and any number of one-shot sounds over it, all at its volume.
// It keeps its place by the real clock, so it behaves alike with a speaker, without one, and at time scale 0.
// Hiding or destroying it silences it.
class AudioSource : public Node {
public:
    explicit AudioSource(AudioClip clip = {}, bool loop = false) : clip(clip), loop(loop) {}
    ~AudioSource() override;

    // Changing the clip stops the source.
    AudioClip Clip() const { return clip; }
    void SetClip(AudioClip newClip);

    // 0 to 1. A change also reaches what is already sounding.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);

    bool IsLooping() const { return loop; }
    void SetLoop(bool on);

    // Goes on from a pause or from SetPlayTime; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    // Rewinds the clip, and ends the one-shots too.
    void Stop();
    // Whether the source's own clip is running; one-shots do not count.
    bool IsPlaying() const;

    // Seconds into the clip; 0 once it has run out.
    float PlayTime() const;
    void SetPlayTime(float seconds);

    void PlayOneShot(AudioClip sound);

    void OnHidden() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    double Elapsed() const;
    void RunFrom(float seconds);
    void RestAt(float seconds);

    AudioClip clip;
    bool loop;
    float volume = 1;
    float cue = 0;        // the place in the clip at which it rests, or at which it last started
    double startTime = 0; // the real time of that start; 0 at rest
};

} // namespace flonk
