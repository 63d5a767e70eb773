#include "screens/home/HomeAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Reset.h"
#include "hub/GameManager.h"
#include "hub/audio/JukeboxManager.h"

namespace flonk {
namespace {

constexpr float titleSoundDelay = 0.5f;
constexpr float musicDelay = 1;
constexpr float sceneTransitionWaitTime = GameManager::sceneLoadingSeconds;

struct Bookmark {
    std::string musicSongName;
    float musicTimeOffset = 0;
};

Bookmark bookmark;

const OnReset forgetBookmark([] { bookmark = {}; });

} // namespace

HomeAudio::HomeAudio() {
    soundAudioSource = Add<AudioSource>("soundAudioSource");
    musicAudioSource = Add<AudioSource>("musicAudioSource");
    jukebox = Add<JukeboxManager>(
        "jukebox", std::vector<std::string>{"Sunny-Side-Up-by-flOnk", "Paper-Boats-by-flOnk", "Porch-Swing-by-flOnk"});
    audioHelper.AddAudioSource("sound", soundAudioSource);
    audioHelper.AddAudioSource("music", musicAudioSource);
    GameManager::AddToggleMusicListener({this, &HomeAudio::OnToggleMusic});
    GameManager::AddAdjustVolumeListener({this, &HomeAudio::OnAudioVolumeChange});
}

void HomeAudio::Init(bool sayTitle) {
    soundAudioSource->SetVolume(GameManager::GetSoundVolume());
    musicAudioSource->SetVolume(GameManager::GetMusicVolume());
    if (sayTitle)
        CallAfter("PlaySoundFlonk", titleSoundDelay, [this] { PlaySound("flonk"); });
    if (GameManager::IsMusicOn())
        CallAfter("DelayedPlayMusic", musicDelay, [this] { DelayedPlayMusic(); });
}

void HomeAudio::PlaySound(const std::string& soundName) const {
    GameManager::PlaySound(soundName, soundAudioSource);
}

void HomeAudio::DelayedPlayMusic() {
    const auto [musicSongName, musicTimeOffset] = std::exchange(bookmark, {});
    if (musicSongName.empty())
        jukebox->PlayFirstSong(musicAudioSource);
    else
        jukebox->PlaySongByName(musicSongName, musicAudioSource, musicTimeOffset);
}

void HomeAudio::RememberSongAndFadeOut() {
    // A player who leaves before the music has started keeps the place from the visit before.
    if (HasPendingCall("DelayedPlayMusic"))
        CancelCalls("DelayedPlayMusic");
    else if (GameManager::IsMusicOn())
        bookmark = {jukebox->GetSongName(), musicAudioSource->PlayTime() + sceneTransitionWaitTime};
    jukebox->FadeOut(sceneTransitionWaitTime);
}

void HomeAudio::OnToggleMusic() {
    if (!GameManager::IsMusicOn())
        musicAudioSource->Pause();
    else if (musicAudioSource->Clip())
        musicAudioSource->Play();
    else
        jukebox->PlayFirstSong(musicAudioSource);
}

void HomeAudio::OnAudioVolumeChange(const std::string& audioFlavor, float volume) {
    audioHelper.SetVolume(audioFlavor, volume);
}

} // namespace flonk
