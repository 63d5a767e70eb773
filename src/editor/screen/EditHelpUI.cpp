/*
 * Fills a modal card with short topics on making a level, and a footer with sound controls, the
 * music panel and a done button. The topics are chosen once, in the constructor, while the music
 * panel is shown or hidden again whenever the music is switched.
 */
#include "editor/screen/EditHelpUI.h"

#include "editor/config/EditorFeatures.h"
#include "hub/GameManager.h"
#include "kit/Ui.h"
#include "screens/settings/NowPlayingPanel.h"
#include "screens/settings/SoundControls.h"

namespace flonk {
namespace {

struct Topic {
    const char* sprite;
    const char* title;
    const char* text;
    const char* feature = nullptr; // told only once this is unlocked
};

// An entry without a fifth value leaves feature null and is always told; here that goes for the
// first four.
constexpr Topic topics[] = {
    {"editor/spot", "spots",
     "click a spot, then use the arrows at the right to change it. its settings appear below them"},
    {"editor/drop", "drops", "click a drop to switch it off, or to give it its own colors and special items"},
    {"level/goal", "goals",
     "a level has up to three goals. whatever a goal asks for must be on the board, or drop into it"},
    {"icons/copy", "cloning", "select a spot or a drop and click clone. then click wherever you want a copy"},
    {"icons/warp", "warps",
     "items fall into one end of a warp, and out of the other. each end needs an edge or a missing spot", "portals"},
    {"icons/zip", "zip paths",
     "drag across the board to draw a path. it carries its items one spot along after every move", "shifters"},
};

} // namespace

EditHelpUI::EditHelpUI(Ref<AudioSource> soundAudioSource, Ref<AudioSource> musicAudioSource) : Modal(1090) {
    AddTitle("making a level");
    BuildTopics();

    auto footer = Ui(card).Grid(2, 12);
    footer.Well().Add<SoundControls>("soundControls")->SetSoundAudioSource(soundAudioSource);
    auto corner = footer.Column(12).Align(anchor::bottom);
    // Added hidden, since whether the music is on is first asked in OnStart.
    const auto nowPlaying = corner.AddHidden<NowPlayingPanel>("nowPlayingPanel").Grow();
    nowPlaying->SetMusicAudioSource(musicAudioSource);
    nowPlayingPanel = nowPlaying;
    corner.Button("doneButton", "done", palette::green).OnClick({this, &EditHelpUI::DoneButtonPressed});
}

void EditHelpUI::BuildTopics() {
    auto grid = Ui(card).Grid(2, 12);
    for (const Topic& topic : topics) {
        // Skipped before a well is made, so a locked topic leaves no empty cell in the grid.
        if (topic.feature && !editorFeatures::IsUnlocked(topic.feature))
            continue;
        auto well = grid.Well().AsRow(16).Pad(18, 12);
        well.Picture("topicImage", Sprite(topic.sprite), 60);
        auto texts = well.Column(2).Grow().Align(anchor::top);
        texts.Text("topicTitleText", topic.title).Left().Tint(palette::gold);
        texts.Paragraph("topicText", topic.text).FontSize(20).Left();
    }
}

void EditHelpUI::OnStart() {
    // The listener serves later switches; this call sets the panel for the music as it is at the
    // start.
    ShowNowPlaying();
    GameManager::AddToggleMusicListener({this, &EditHelpUI::ShowNowPlaying});
}

void EditHelpUI::ShowNowPlaying() {
    nowPlayingPanel->SetActive(GameManager::IsMusicOn());
}

void EditHelpUI::DoneButtonPressed() {
    SetActive(false);
    GameManager::UnPauseGame();
}

} // namespace flonk
