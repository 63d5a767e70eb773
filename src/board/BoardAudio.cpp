#include "board/BoardAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Reset.h"
#include "hub/GameManager.h"
#include "hub/audio/JukeboxManager.h"

namespace flonk {
namespace {

// About as long as the change of scene takes.
constexpr float songGapSeconds = 0.2f;

std::string musicSongName;
float musicTimeOffset = 0;
const OnReset forgetSong(BoardAudio::ForgetSong);

} // namespace

BoardAudio::BoardAudio() {
    soundAudioSource = Add<AudioSource>("soundAudioSource");
    soundAudioSource2 = Add<AudioSource>("soundAudioSource2");
    musicAudioSource = Add<AudioSource>("musicAudioSource");
    SetSongs({"Marble-Garden-by-flOnk", "Slow-Orbit-by-flOnk", "Tea-for-Three-by-flOnk", "Lantern-Walk-by-flOnk",
              "Paper-Boats-by-flOnk"});
}

void BoardAudio::SetSongs(std::vector<std::string> songNames) {
    if (jukebox)
        jukebox->Destroy();
    jukebox = Add<JukeboxManager>("jukebox", std::move(songNames));
}

void BoardAudio::InitAudio() {
    OnAudioVolumeChange("sound", GameManager::GetSoundVolume());
    OnAudioVolumeChange("music", GameManager::GetMusicVolume());
    if (musicSongName.empty())
        jukebox->PlayFirstSong(musicAudioSource);
    else
        jukebox->PlaySongByName(musicSongName, musicAudioSource, musicTimeOffset);
    ForgetSong();

    GameManager::AddToggleMusicListener({this, &BoardAudio::OnToggleMusic});
    GameManager::AddAdjustVolumeListener({this, &BoardAudio::OnAudioVolumeChange});
}

void BoardAudio::RememberSong() const {
    if (!GameManager::IsMusicOn())
        return;
    musicSongName = musicAudioSource->Clip() ? musicAudioSource->Clip().Name() : "";
    musicTimeOffset = musicAudioSource->PlayTime() + songGapSeconds;
}

void BoardAudio::ForgetSong() {
    musicSongName.clear();
    musicTimeOffset = 0;
}

void BoardAudio::MuteSounds() {
    OnAudioVolumeChange("sound", 0);
}

void BoardAudio::FadeOutMusic() {
    jukebox->FadeOut();
}

void BoardAudio::OnToggleMusic() {
    if (!GameManager::IsMusicOn())
        musicAudioSource->Pause();
    else if (musicAudioSource->Clip())
        musicAudioSource->Play();
    else
        jukebox->PlayFirstSong(musicAudioSource);
}

void BoardAudio::OnAudioVolumeChange(const std::string& audioFlavor, float newVolume) {
    if (audioFlavor == "music") {
        musicAudioSource->SetVolume(newVolume);
    } else if (audioFlavor == "sound") {
        soundAudioSource->SetVolume(newVolume);
        soundAudioSource2->SetVolume(newVolume);
    }
}

} // namespace flonk
