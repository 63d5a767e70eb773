/*
 * Builds the settings card from top to bottom in its constructor: sound controls, theme choices,
 * the language and name buttons, then the footer. The popups are made at the same time but stay
 * hidden, and a button press only activates the right one. Texts that depend on the player or the
 * language are filled in OnStart, which also subscribes to the hub so that they follow later
 * changes. A reset travels from the footer button to the confirm popup, and from its listeners
 * through this card to gameResetListeners.
 */
#include "screens/settings/SettingsUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "hub/GameManager.h"
#include "hub/audio/AudioThemeData.h"
#include "hub/language/LanguageManager.h"
#include "hub/themes/ItemThemeData.h"
#include "kit/Ui.h"
#include "screens/settings/AudioThemeButton.h"
#include "screens/settings/ConfirmResetGameUI.h"
#include "screens/settings/ItemThemeButton.h"
#include "screens/settings/LanguageLabel.h"
#include "screens/settings/LanguageUI.h"
#include "screens/settings/PlayerNameUI.h"
#include "screens/settings/SoundControls.h"

namespace flonk {
namespace {

constexpr Color paperColor = Color::Hex(0xe3e7ff);

// A row of choices under its caption, which tells the pieces' looks from the sounds.
Ui<Widget> AddChoiceRow(Widget& parent, const std::string& english) {
    // The caption's fixed width makes the choices of both rows begin at the same x, however long
    // the caption is.
    auto row = Ui(&parent).Row();
    row.Text("labelText", english).Left().Width(190);
    return row.Row(10).Grow();
}

} // namespace

SettingsUI::SettingsUI() : Modal(880) {
    auto ui = Ui(card);
    AddTitle("settings");
    soundControls = ui.Well().Add<SoundControls>("soundControls");
    BuildThemes(*ui.Well());
    BuildPlayerButtons(*ui.Row());

    auto footer = ui.Row();
    footer.Button("resetButton", "reset game", palette::red)
        .Icon("restart")
        .OnClick({this, &SettingsUI::ResetButtonPressed});
    footer.Spacer();
    footer.Button("doneButton", "done", palette::green).Width(280).OnClick({this, &SettingsUI::DoneButtonPressed});

    playerNameCanvas = AddHidden<PlayerNameUI>("playerNameCanvas");
    languageCanvas = AddHidden<LanguageUI>("languageCanvas");
    const auto confirmResetGameUI = AddHidden<ConfirmResetGameUI>("confirmResetGameCanvas");
    // The listener list belongs to the concrete type, so it is joined here, before the popup is
    // kept as a plain Modal.
    confirmResetGameUI->confirmResetButtonListeners.Add({this, &SettingsUI::ConfirmResetLevelButtonPressed});
    confirmResetGameCanvas = confirmResetGameUI;
}

// Every theme among the assets gets a button. The default ones have empty names, so their titles are given here.
void SettingsUI::BuildThemes(Widget& parent) {
    auto itemThemes = AddChoiceRow(parent, "items");
    for (const auto& theme : Resources::LoadAll<ItemThemeData>("ItemThemes")) {
        const std::string& name = theme->GetItemThemeName();
        // An empty name still goes to the button as its theme name, and only the title is
        // replaced: the default theme gives "itemThemeButton.", "" and "classic".
        auto button = itemThemes.Add<ItemThemeButton>("itemThemeButton." + name, name, name.empty() ? "classic" : name);
        button.Grow().Pad({12, 12, 6, 12}).Gap(8).Icon(theme->GetItemColorSprite("red"), 44);
        // Puts the default first wherever the loading order had it: "a", "", "b" becomes "", "a",
        // "b".
        if (name.empty())
            button->SetSiblingIndex(0);
    }

    auto audioThemes = AddChoiceRow(parent, "sounds");
    for (const auto& theme : Resources::LoadAll<AudioThemeData>("AudioThemes")) {
        const std::string& name = theme->GetAudioThemeName();
        auto button =
            audioThemes.Add<AudioThemeButton>("audioThemeButton." + name, name, name.empty() ? "toybox" : name);
        // The sample lets the player hear a choice, and goes through soundControls so that it uses
        // the same audio source as the switches.
        button.Grow().OnClick({this, &SettingsUI::AudioThemeSoundCheck});
        if (name.empty())
            button->SetSiblingIndex(0);
    }
}

void SettingsUI::BuildPlayerButtons(Widget& parent) {
    auto ui = Ui(&parent);
    auto language = ui.Button("languageButton", "", paperColor).Grow().Icon("globe");
    language.OnClick({this, &SettingsUI::LanguageButtonPressed})->IconImage()->SetColor(palette::blue);
    language.Add<LanguageLabel>("languageLabel").Size(140, 40);
    languageValueText = language.Text("languageValueText").Tint(palette::darkText);

    playerNameButton = ui.Button("playerNameButton", "", palette::purple)
                           .Grow()
                           .MaxWidth(400)
                           .Icon("person")
                           .OnClick({this, &SettingsUI::PlayerNameButtonPressed});
    // The label is a child of the button, so hiding the button hides the name with it.
    playerNameText = Ui(playerNameButton).Text("playerNameText").Wrap().MaxHeight(54);
}

// Until a source is given here, theme clicks and sound changes play no sample.
void SettingsUI::SetSoundAudioSource(Ref<AudioSource> soundAudioSource) {
    soundControls->SetSoundAudioSource(soundAudioSource);
}

void SettingsUI::OnStart() {
    // Each listener is followed by one direct call, since the label would otherwise stay blank
    // until the first change.
    GameManager::AddUpdatePlayerNameListener({this, &SettingsUI::OnUpdatePlayerName});
    OnUpdatePlayerName();
    GameManager::AddUpdateLanguageListener({this, &SettingsUI::OnUpdateLanguage});
    OnUpdateLanguage();
}

void SettingsUI::OnUpdatePlayerName() {
    playerNameText->SetText(GameManager::GetPlayerName());
    // Without a name there is nothing to show or edit here, so the button goes; it returns when an
    // update brings a name.
    playerNameButton->SetActive(!GameManager::GetPlayerName().empty());
}

void SettingsUI::OnUpdateLanguage() {
    languageValueText->SetText(GameManager::GetLanguageManager().GetActiveLanguageDisplayName());
}

void SettingsUI::AudioThemeSoundCheck() {
    soundControls->PlaySample();
}

void SettingsUI::ConfirmResetLevelButtonPressed() {
    // The card is hidden before the listeners run, so whatever they do starts with the settings
    // already closed.
    SetActive(false);
    gameResetListeners.Notify();
}

} // namespace flonk
