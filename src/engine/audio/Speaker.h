#pragma once

#include "engine/audio/AudioClip.h"

namespace flonk {
class AudioSource;
}

// The audio device, behind AudioSource. Until it is opened, as when headless, every call does nothing.
// Sounds are decoded ahead and mixed. Songs are streamed one at a time: the last source to play has the stream.
namespace flonk::Speaker {

// Without a device this logs a warning, and the game runs on in silence. A reset closes the device.
void Open();

// Decodes one more sound. Called once a frame, it has them all ready within seconds, without slowing the start.
void DecodeAhead();

void PlaySound(const AudioSource* source, AudioClip sound, float volume);
void StopSounds(const AudioSource* source);

void PlayStream(const AudioSource* source, AudioClip clip, float fromSeconds, bool loop, float volume);
void StopStream(const AudioSource* source);

void SetVolume(const AudioSource* source, float volume);

} // namespace flonk::Speaker
