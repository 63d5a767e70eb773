#include "screens/home/HomeAudio.h"

#include "hub/GameManager.h"

namespace flonk {
namespace {

constexpr float titleSoundDelay = 0.5f;
constexpr float musicDelay = 1;

} // namespace

HomeAudio::HomeAudio() : SceneAudio({"Sunny-Side-Up-by-flOnk", "Paper-Boats-by-flOnk", "Porch-Swing-by-flOnk"}) {}

void HomeAudio::Init(bool sayTitle) {
    if (sayTitle)
        CallAfter("PlaySoundFlonk", titleSoundDelay, [this] { PlaySound("flonk"); });
    if (GameManager::IsMusicOn())
        CallAfter("DelayedPlayMusic", musicDelay, [this] { StartMusic(); });
}

void HomeAudio::RememberSongAndFadeOut() {
    // A player who leaves before the music has started keeps the place from the visit before.
    if (HasPendingCall("DelayedPlayMusic"))
        CancelCalls("DelayedPlayMusic");
    else
        RememberSong(GameManager::sceneLoadingSeconds);
    FadeOutMusic();
}

} // namespace flonk
