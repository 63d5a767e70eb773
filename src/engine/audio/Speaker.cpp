/*
 * Plays one-shot sounds and a single music stream through SDL_mixer, using an AudioSource's
 * address purely as a mark of who owns what. Until Open has found a device the other functions do
 * nothing, so callers need no check. Sounds are decoded once and kept, on first use or ahead of
 * time, while a stream is loaded anew at each start. The mixed output passes through the limiter
 * on the audio thread.
 */
#include "engine/audio/Speaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Limiter.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"
#include "engine/data/Resources.h"

namespace flonk::Speaker {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;
constexpr float longestSound = 5; // seconds; anything longer is music

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Stream = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

struct Channel {
    const AudioSource* source = nullptr;
    std::uint64_t turn = 0; // counts up with each sound played
};

struct Device {
    std::map<std::string, Chunk> sounds;
    std::vector<AudioClip> undecoded;
    std::array<Channel, channelCount> channels;
    std::uint64_t soundsPlayed = 0;
    Stream stream;
    const AudioSource* streamSource = nullptr;
    Limiter limiter; // belongs to the audio thread
};

std::unique_ptr<Device> device;

// The order matters. The post-mix hook points into the device, so it is removed first; the chunks
// and the stream are freed with the device while the mixer is still open.
const OnReset closeDevice([] {
    if (!device)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
});

std::string FileOf(AudioClip clip) {
    return Resources::Locate(clip.Path() + ".ogg").value_or(clip.Path());
}

int MixerVolume(float volume) {
    // SDL_mixer's full volume is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

Mix_Chunk* Decoded(AudioClip sound) {
    // The entry is made before loading and stays null if that fails, so a bad file is tried and
    // logged only once.
    const auto [place, isNew] = device->sounds.try_emplace(sound.Path());
    if (isNew) {
        place->second.reset(Mix_LoadWAV(FileOf(sound).c_str()));
        if (!place->second)
            LogError("Speaker cannot load {}: {}", sound.Path(), Mix_GetError());
    }
    return place->second.get();
}

// A silent channel or, failing that, the one whose sound is oldest.
int ChooseChannel() {
    if (const int silent = Mix_GroupAvailable(-1); silent >= 0)
        return silent;
    // With every channel busy, the lowest turn is the sound that started first: among turns 7, 3
    // and 9 it is the 3 that gets cut off.
    return static_cast<int>(std::ranges::min_element(device->channels, {}, &Channel::turn) - device->channels.begin());
}

void Limit(void* limiter, Uint8* bytes, int size) {
    // The size is in bytes: 1024 stereo frames of 4-byte floats are 8192 bytes, or 2048 samples.
    const auto count = static_cast<std::size_t>(size) / sizeof(float);
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), count});
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Mixed as floats, so that a sum beyond full scale reaches the limiter whole.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0)
        return true;
    // Undoes the successful init above, so that a failed open leaves the audio subsystem as it
    // was.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

void Open() {
    if (device)
        return;
    if (!OpenMixer()) {
        LogWarning("No audio device, so the game is silent: {}", SDL_GetError());
        return;
    }
    device = std::make_unique<Device>();
    Mix_AllocateChannels(channelCount);
    // The audio thread holds this address from here on, so the Device must not move or be freed
    // while the hook is set.
    Mix_SetPostMix(Limit, &device->limiter);
    device->undecoded = AudioClip::All();
    // Longer clips are only left out of decoding ahead; PlaySound still decodes one if asked.
    std::erase_if(device->undecoded, [](AudioClip clip) { return clip.Length() > longestSound; });
}

void DecodeAhead() {
    if (!device || device->undecoded.empty())
        return;
    // One clip a call spreads the decoding over many frames. A clip that has been played already
    // is found in the map and costs next to nothing.
    Decoded(device->undecoded.back());
    device->undecoded.pop_back();
}

void PlaySound(const AudioSource* source, AudioClip sound, float volume) {
    Mix_Chunk* chunk = device ? Decoded(sound) : nullptr;
    if (!chunk)
        return;
    const int channel = ChooseChannel();
    // Taking over a channel also replaces its owner, so the previous source can no longer stop or
    // change the volume of this sound.
    device->channels[channel] = {source, ++device->soundsPlayed};
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void StopSounds(const AudioSource* source) {
    for (int channel = 0; device && channel < channelCount; ++channel) {
        if (device->channels[channel].source == source) {
            Mix_HaltChannel(channel);
            // The mark is cleared so that a later source at the same address does not inherit the
            // channel.
            device->channels[channel] = {};
        }
    }
}

// A new stream replaces the current one, whoever owns it. The fade lasts 0 ms and serves only to
// start at fromSeconds; a count of -1 repeats without end, and 1 plays the clip once.
void PlayStream(const AudioSource* source, AudioClip clip, float fromSeconds, bool loop, float volume) {
    if (!device)
        return;
    device->streamSource = source;
    device->stream.reset(Mix_LoadMUS(FileOf(clip).c_str()));
    Mix_VolumeMusic(MixerVolume(volume));
    if (!device->stream || Mix_FadeInMusicPos(device->stream.get(), loop ? -1 : 1, 0, fromSeconds) != 0)
        LogError("Speaker cannot play {}: {}", clip.Path(), Mix_GetError());
}

void StopStream(const AudioSource* source) {
    // A source whose stream was replaced by another's no longer matches here, so its late stop
    // cannot silence the new one.
    if (device && device->streamSource == source) {
        device->stream.reset();
        device->streamSource = nullptr;
    }
}

void SetVolume(const AudioSource* source, float volume) {
    if (!device)
        return;
    if (device->streamSource == source)
        Mix_VolumeMusic(MixerVolume(volume));
    for (int channel = 0; channel < channelCount; ++channel) {
        if (device->channels[channel].source == source)
            Mix_Volume(channel, MixerVolume(volume));
    }
}

} // namespace flonk::Speaker
