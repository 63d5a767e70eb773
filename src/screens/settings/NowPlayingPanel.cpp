/*
 * Shows what the jukebox is playing, with a button that makes it play another song at random.
 * ShowSong brings text and button up to date when the panel is shown, when music is toggled and
 * after a press.
 */
#include "screens/settings/NowPlayingPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "hub/GameManager.h"
#include "hub/audio/JukeboxManager.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

Ref<JukeboxManager> FindJukebox() {
    return Scene::Current().Root().Find<JukeboxManager>();
}

} // namespace

NowPlayingPanel::NowPlayingPanel() {
    MakeInset();
    auto ui = Ui(this).AsRow(18).Pad(20, 12);
    nowPlayingValueText = ui.Text("nowPlayingValueText").FontSize(23).Left().Grow();
    nextSongButton = ui.IconButton("nextSongButton", "next", palette::purple, 64)
                         .OnClick({this, &NowPlayingPanel::PlayNextSongButtonPressed});
}

void NowPlayingPanel::OnStart() {
    GameManager::AddToggleMusicListener({this, &NowPlayingPanel::ShowSong});
}

void NowPlayingPanel::ShowSong() {
    const Ref<JukeboxManager> jukebox = FindJukebox();
    // A scene with no jukebox is treated like music turned off. The button has to be disabled
    // then, because its handler dereferences the jukebox.
    const bool isPlaying = jukebox && GameManager::IsMusicOn();
    nowPlayingValueText->SetText(isPlaying ? jukebox->GetNowPlayingDesc() : Localize("(music is turned off)"));
    nextSongButton->SetInteractable(isPlaying);
}

void NowPlayingPanel::PlayNextSongButtonPressed() {
    // The song plays through the source given to SetMusicAudioSource, which is to be called before
    // the first press.
    FindJukebox()->PlayRandomSong(musicAudioSource);
    ShowSong();
}

} // namespace flonk
