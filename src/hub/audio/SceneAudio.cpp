/*
 * Sets up a scene's two audio sources with the player's volumes and listens for changes to the
 * settings. Music runs through the jukebox, which is handed the music source when a song is
 * started. RememberSong and StartMusic meet in a map that belongs to no node, so a bookmark
 * outlasts the SceneAudio that wrote it.
 */
#include "hub/audio/SceneAudio.h"

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/base/Reset.h"
#include "engine/scene/Scene.h"
#include "hub/GameManager.h"
#include "hub/audio/JukeboxManager.h"

namespace flonk {
namespace {

struct Bookmark {
    std::string musicSongName;
    float musicTimeOffset = 0;
};

std::map<std::string, Bookmark> bookmarksByScene;
const OnReset forgetBookmarks([] { bookmarksByScene.clear(); });

// A scene seen for the first time gets an empty bookmark, and an empty song name means that there
// is none.
Bookmark& ScenesBookmark() {
    return bookmarksByScene[Scene::Current().Name()];
}

} // namespace

SceneAudio::SceneAudio(std::vector<std::string> songNames) {
    soundAudioSource = Add<AudioSource>("soundAudioSource");
    musicAudioSource = Add<AudioSource>("musicAudioSource");
    soundAudioSource->SetVolume(GameManager::GetSoundVolume());
    musicAudioSource->SetVolume(GameManager::GetMusicVolume());
    audioHelper.AddAudioSource("sound", soundAudioSource);
    audioHelper.AddAudioSource("music", musicAudioSource);
    SetSongs(std::move(songNames));
    GameManager::AddToggleMusicListener({this, &SceneAudio::OnToggleMusic});
    GameManager::AddAdjustVolumeListener({this, &SceneAudio::OnAudioVolumeChange});
}

void SceneAudio::SetSongs(std::vector<std::string> songNames) {
    // The new jukebox has no source until a play call gives it one, so changing the songs does not
    // by itself start any of them.
    if (jukebox)
        jukebox->Destroy();
    jukebox = Add<JukeboxManager>("jukebox", std::move(songNames));
}

void SceneAudio::PlaySound(const std::string& soundName) const {
    GameManager::PlaySound(soundName, soundAudioSource);
}

void SceneAudio::StartMusic() {
    const auto [musicSongName, musicTimeOffset] = std::exchange(ScenesBookmark(), {});
    if (musicSongName.empty())
        jukebox->PlayFirstSong(musicAudioSource);
    else
        jukebox->PlaySongByName(musicSongName, musicAudioSource, musicTimeOffset);
}

void SceneAudio::RememberSong(float secondsAhead) const {
    // With music off, an earlier bookmark stays as it is. At 40 seconds into a song, 1.2 seconds
    // ahead stores 41.2.
    if (GameManager::IsMusicOn())
        ScenesBookmark() = {musicAudioSource->Clip().Name(), musicAudioSource->PlayTime() + secondsAhead};
}

void SceneAudio::FadeOutMusic() {
    jukebox->FadeOut();
}

void SceneAudio::OnToggleMusic() {
    // A song put on while music was off already has its clip, so turning music on plays that one;
    // the first song is only for a source with no clip.
    if (!GameManager::IsMusicOn())
        musicAudioSource->Pause();
    else if (musicAudioSource->Clip())
        musicAudioSource->Play();
    else
        jukebox->PlayFirstSong(musicAudioSource);
}

void SceneAudio::OnAudioVolumeChange(const std::string& audioFlavor, float newVolume) {
    audioHelper.SetVolume(audioFlavor, newVolume);
}

} // namespace flonk
