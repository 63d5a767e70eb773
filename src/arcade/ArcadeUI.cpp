/*
 * Builds the arcade screen and starts its minigames. The constructor lays out the page, listens
 * for changes of the token count and the language, and makes the game buttons. A press spends a
 * token, hides the screen and hands the minigame a callback that shows the screen again. A
 * minigame is made at its first press and kept for later plays.
 */
#include "arcade/ArcadeUI.h"

#include "arcade/frame/MiniGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/audio/SceneAudio.h"
#include "hub/language/Localize.h"
#include "hub/unlocks/UnlockableFeatureManager.h"
#include "kit/Backdrop.h"
#include "kit/Ui.h"
#include "screens/settings/SettingsUI.h"

namespace flonk {
namespace {

constexpr char unlockBaseText[] = "win more levels to unlock more minigames!";
constexpr char unlockDoneText[] = "you unlocked all minigames, well done!";

struct Cabinet {
    const char* title;
    Color color;
};

// Indexed by game number minus one, so the order must follow the numbers, with an entry for each
// game up to gameCount.
constexpr Cabinet cabinets[] = {{"space bugs", palette::purple},
                                {"marble catch", palette::blue},
                                {"brick pong", palette::pink},
                                {"downhill ski", palette::teal}};

// Serves both as template name and as unlock name, so the two must stay alike: 3 gives "minigame3"
// for either use.
std::string MiniGameName(int number) {
    return fmt::format("minigame{}", number);
}

// Game 1 is open without asking the unlock manager, so there is always one to play.
bool IsUnlocked(int number) {
    return number == 1 || GameManager::GetUnlockableFeatureManager().IsFeatureUnlocked("arcade", MiniGameName(number));
}

// Attaches no click handler. The caller adds one for an open game, and a locked cabinet goes
// without.
Ui<GlossButton> AddCabinet(Widget& parent, const std::string& name, Color color, Sprite picture, const char* title) {
    const auto button = Ui(&parent).Add<GlossButton>(name, color).Size(250, 330).AsColumn(12).Pad(16, 22);
    button.Picture("picture", picture, 206);
    button.Text("titleText", title).FontSize(30).Wrap().Height(64);
    return button;
}

} // namespace

ArcadeUI::ArcadeUI() {
    Utils::StopwatchReset(false, "");
    Add<Backdrop>("backgroundSprite", Color::Hex(0x8a3fa8));
    audio = Add<SceneAudio>("audio", std::vector<std::string>{"Pocket-Change-by-flOnk", "Tinker-Time-by-flOnk"});
    settingsCanvas = AddHidden<SettingsUI>("settingsCanvas");
    // The audio node must have been made by now, as its sound source is passed on here.
    settingsCanvas->SetSoundAudioSource(audio->soundAudioSource);

    const auto ui = Ui<Widget>(this).Column(26).Pin({0.5f, 0.5f});
    ui.Title("titleText", "arcade").FontSize(88)->SetGradient({palette::text, palette::gold});
    const auto tokens = ui.Panel("tokenPanel").AsRow(14).Pad(30, 10).Hug();
    tokens.Picture("tokenImage", Sprite("prizes/arcadetoken"), 62);
    arcadeTokenCountText = tokens.Text("arcadeTokenCountText").FontSize(34);
    BuildGameButtons(*ui.Row(22).Hug());
    // Looks at the last game alone, and takes that one being open to mean that the others are.
    ui.Text("unlockText", IsUnlocked(gameCount) ? unlockDoneText : unlockBaseText)
        .Tint(palette::softText)
        .Wrap()
        .Width(1000);

    const auto buttons = ui.Row(22).Hug();
    buttons.Button("homeButton", "home", palette::navy)
        .Icon("home")
        .Width(270)
        .OnClick({this, &ArcadeUI::TransitionToHomeScene});
    buttons.Button("settingsButton", "settings", palette::navy)
        .Icon("settings")
        .Width(270)
        .OnClick({this, [this] { settingsCanvas->SetActive(true); }});

    audio->StartMusic();
    GameManager::AddUpdateArcadeTokenCountListener({this, &ArcadeUI::RefreshArcadeTokenCount});
    // The label's words are localized along with the count, so a new language needs the same
    // refresh.
    GameManager::AddUpdateLanguageListener({this, &ArcadeUI::RefreshArcadeTokenCount});
    // The label was made without text; this gives it its first.
    RefreshArcadeTokenCount();
}

// Of the games that are still locked, only the next one is hinted at.
void ArcadeUI::BuildGameButtons(Widget& parent) {
    // With games 1 and 2 open, 3 gets a locked cabinet because 2 is open, and 4 gets none. Game 1
    // never reaches the second test, so that test never asks about a game 0.
    for (int number = 1; number <= gameCount; ++number) {
        const Cabinet& cabinet = cabinets[number - 1];
        if (IsUnlocked(number))
            AddCabinet(parent, fmt::format("miniGame{}Button", number), cabinet.color,
                       Sprite(fmt::format("arcade/poster{}", number)), cabinet.title)
                .OnClick({this, [this, number] { MinigameButtonPressed(number); }});
        else if (IsUnlocked(number - 1))
            AddCabinet(parent, fmt::format("lockedMiniGame{}Button", number), palette::slate,
                       Sprite("arcade/posterlocked"), "locked");
    }
}

void ArcadeUI::RefreshArcadeTokenCount() {
    arcadeTokenCountText->SetText(fmt::format("{}: {}", Localize("arcade tokens"), GameManager::GetArcadeTokenCount()));
}

void ArcadeUI::MinigameButtonPressed(int number) {
    // Without a token nothing starts and nothing changes.
    if (GameManager::GetArcadeTokenCount() == 0)
        return;
    // Paid before the game starts, and not given back here however the play ends.
    GameManager::DecArcadeTokenCount(1);
    SetActive(false);

    // A reference into the array, so that a game made below is kept for the next press. It is made
    // under this screen's parent, beside the screen that has just been deactivated.
    Ref<MiniGame>& miniGame = miniGames[number - 1];
    if (!miniGame)
        miniGame = Templates::Find(MiniGameName(number))->Create<MiniGame>(*Parent());
    // The music setting is read when the play is over, not at the press, so a change made
    // meanwhile counts.
    miniGame->Init("random", WhileAlive([this] {
                       SetActive(true);
                       if (GameManager::IsMusicOn())
                           audio->musicAudioSource->Play();
                   }));
}

void ArcadeUI::TransitionToHomeScene() {
    audio->RememberSong(GameManager::sceneLoadingSeconds);
    audio->FadeOutMusic();
    GameManager::LoadSceneWithTip(sceneNames::home);
}

} // namespace flonk
