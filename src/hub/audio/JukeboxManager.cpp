/*
 * Keeps one music source supplied with songs and runs at most one fade. The play methods attach a
 * source and put a clip on it; after that OnFixedStep watches the source and draws the next song
 * once it falls silent. FadeOut takes the source away from the jukebox, so the song that is fading
 * is no longer watched or replaced.
 */
#include "hub/audio/JukeboxManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"

namespace flonk {

void JukeboxManager::PlayFirstSong(const Ref<AudioSource>& audioSource, float timeOffset) {
    if (!songNames.empty())
        PlayFrom(songNames.front(), audioSource, timeOffset, "PlayFirstSong");
}

void JukeboxManager::PlaySongByName(const std::string& songName, const Ref<AudioSource>& audioSource,
                                    float timeOffset) {
    if (songName.empty())
        Log("Jukebox.PlaySongByName called with empty song name");
    else
        PlayFrom(songName, audioSource, timeOffset, "PlaySongByName");
}

// Starts the song whatever the music setting is, unlike PlayFrom. OnFixedStep checks the setting
// before it calls this.
void JukeboxManager::PlayRandomSong(const Ref<AudioSource>& audioSource) {
    if (songNames.empty())
        return;
    Attach(audioSource);
    if (PutOn(DrawSong(), 0, "PlayRandomSong"))
        musicAudioSource->Play();
}

void JukeboxManager::PlayFrom(const std::string& songName, const Ref<AudioSource>& audioSource, float timeOffset,
                              const char* operation) {
    Attach(audioSource);
    if (PutOn(songName, timeOffset, operation) && GameManager::IsMusicOn())
        musicAudioSource->Play();
}

void JukeboxManager::Attach(const Ref<AudioSource>& audioSource) {
    if (audioSource)
        musicAudioSource = audioSource;
}

bool JukeboxManager::PutOn(const std::string& songName, float timeOffset, const char* operation) {
    if (!musicAudioSource)
        return false;
    // The song is looked up before the source is touched, so a name that fails to load leaves the
    // present clip as it was.
    const AudioClip song = AudioClip::Find("Audio/Songs/" + songName);
    if (!song) {
        Log("Jukebox.{} failed to load {}", operation, songName);
        return false;
    }
    musicAudioSource->Stop();
    musicAudioSource->SetClip(song);
    // The source has to fall silent at the end of the song, since that is what OnFixedStep takes
    // as the cue for the next one.
    musicAudioSource->SetLoop(false);
    // An offset outside the song starts it from the beginning: in a song of 180 seconds, 175 is
    // kept and 183 becomes 0.
    musicAudioSource->SetPlayTime(timeOffset > 0 && timeOffset < song.Length() ? timeOffset : 0);
    return true;
}

// A new round leaves out the song that is on, unless that is the only one.
std::string JukeboxManager::DrawSong() {
    // With songs A, B and C and C playing, a round holds A and B. If B is drawn last and is still
    // on, the next round holds A and C. The caller must make sure that songNames is not empty.
    if (playList.empty()) {
        playList = songNames;
        std::erase(playList, GetSongName());
    }
    if (playList.empty())
        return songNames.front();
    const auto drawn = playList.begin() + Random::Index(playList.size());
    // Moved out first, because the erase destroys the element and makes the iterator invalid.
    std::string songName = std::move(*drawn);
    playList.erase(drawn);
    return songName;
}

void JukeboxManager::FadeOut(float fadeDuration, VoidDelegate doneCallback) {
    if (!musicAudioSource) {
        doneCallback();
        return;
    }
    const float seconds = fadeDuration > 0 ? fadeDuration : defaultFadeDuration;
    // From here on GetSongName is empty and OnFixedStep starts no song, until a play method
    // attaches a source again.
    const Ref<AudioSource> source = std::exchange(musicAudioSource, nullptr);
    // The rate comes from the volume at this moment: 0.6 over 1.2 seconds gives 0.5 per second.
    const auto overtaken =
        std::exchange(fade, Fade{source, source->Volume() / seconds, Time::Now() + seconds, std::move(doneCallback)});
    // A fade that was still running is dropped, but its callback runs now, so whoever waits for it
    // still hears. The new fade is already in place by then.
    if (overtaken)
        overtaken->doneCallback();
}

std::string JukeboxManager::GetSongName() const {
    return musicAudioSource ? musicAudioSource->Clip().Name() : "";
}

std::string JukeboxManager::GetNowPlayingDesc() const {
    if (songNames.empty())
        return "";
    const std::string songName = GetSongName();
    // The hyphens go first, as the search for " by " needs the spaces: "Night-Drive-by-The-Band"
    // becomes "Night Drive by The Band", which then breaks before "by".
    const std::string words = Text::Replace(songName.empty() ? songNames.front() : songName, "-", " ");
    return Text::Replace(words, " by ", "\n" + Localize("by") + " ");
}

void JukeboxManager::OnFixedStep() {
    if (musicAudioSource && !musicAudioSource->IsPlaying() && GameManager::IsMusicOn() && Device::IsFocused())
        PlayRandomSong();
    if (fade)
        StepFade();
}

void JukeboxManager::StepFade() {
    const float volume = fade->source->Volume();
    if (!Time::IsReached(fade->endTime) && volume > 0) {
        fade->source->SetVolume(std::max(0.0f, volume - fade->volumePerSecond * Time::fixedStep));
        return;
    }
    // The steps of the window need not add up to the whole of it, and the music is gone once it closes.
    fade->source->SetVolume(0);
    // The fade is cleared before its callback runs, so a callback that starts another fade does
    // not have it wiped out.
    std::exchange(fade, std::nullopt)->doneCallback();
}

} // namespace flonk
