// The home screen is three columns: title and rewards, the levels, and lives and powerups. They fit a 4:3 screen,
// and share out what a wider one adds, each up to a limit.

#include "engine/platform/DateTime.h"
#include "kit/Backdrop.h"
#include "kit/Curtain.h"
#include "kit/Ui.h"
#include "kit/ZoomBox.h"
#include "screens/cards/CopyrightUI.h"
#include "screens/cards/FanfareUI.h"
#include "screens/home/HomeAudio.h"
#include "screens/home/HomeTitle.h"
#include "screens/home/HomeUI.h"
#include "screens/home/LevelColumn.h"
#include "screens/home/LivesReadout.h"
#include "screens/home/PowerupShelf.h"
#include "screens/home/SourceSwitcher.h"
#include "screens/home/announcements/Announcer.h"
#include "screens/home/picker/LevelDataSourceUI.h"
#include "screens/settings/SettingsUI.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr Color startColor = Color::Hex(0x385ca6);
constexpr float gap = 14;
constexpr float centerWidth = 470;

// The columns take no notice of how wide their contents would like to be.
Ui<Widget> AddSlot(Ui<Widget> row, const std::string& name, float narrowest, float widest) {
    return row.Stack().Named(name).MinSize(narrowest, 0).MaxWidth(widest).Grow(widest);
}

} // namespace

HomeUI::HomeUI() {
    Add<Backdrop>("backdrop", startColor);
    webManager = Add<WebManager>("webManager");
    audio = Add<HomeAudio>("audio");

    auto columns = Ui(this).Row(0).Fill(22);
    const auto addGutter = [&](float narrowest) { columns.Spacer().MinSize(narrowest, 0).Grow(24); };
    addGutter(0);
    BuildLeftColumn(*AddSlot(columns, "flexLeftPanel", 310, 420).Column(gap).Fill());
    addGutter(18);
    BuildCenterColumn(
        *AddSlot(columns, "flexCenterPanel", centerWidth, 545).Add<ZoomBox>("zoom", centerWidth).Fill().Column(12));
    addGutter(18);
    BuildRightColumn(*AddSlot(columns, "flexRightPanel", 300, 420).Column(gap).Fill());
    addGutter(0);
    BuildScreens();
}

void HomeUI::BuildLeftColumn(Widget& column) {
    auto ui = Ui(&column);
    title = ui.Add<HomeTitle>("splashButton").OnClick({this, &HomeUI::TitleButtonPressed});
    BuildRewards(column);
    ui.Add<Button>("copyrightButton")
        .Height(26)
        .OnClick({this, &HomeUI::CopyrightButtonPressed})
        .Caption("copyrightButtonText")
        .FontSize(17)
        ->SetText(CopyrightUI::Notice(std::to_string(DateTime::Now().Year())));
}

void HomeUI::BuildCenterColumn(Widget& column) {
    auto ui = Ui(&column);
    sourceSwitcher = ui.Add<SourceSwitcher>("sourceSwitcher");
    sourceSwitcher->levelDataSourceDecButton->clicked.Add({this, &HomeUI::LevelSourceDecButtonPressed});
    sourceSwitcher->levelDataSourceButton->clicked.Add({this, &HomeUI::LevelSourceButtonPressed});
    sourceSwitcher->levelDataSourceIncButton->clicked.Add({this, &HomeUI::LevelSourceIncButtonPressed});

    auto room = ui.Stack().Grow();
    levelColumn = room.Add<LevelColumn>("levelColumn").Fill();
    levelColumn->entryPressed.Add({this, &HomeUI::LevelDetailsButtonPressed});
    levelColumn->prevBatchPressed.Add({this, &HomeUI::CloudLevelPrevBatchButtonPressed});
    levelColumn->nextBatchPressed.Add({this, &HomeUI::CloudLevelNextBatchButtonPressed});
    levelColumn->suggestedWithClick.Add({this, &HomeUI::Dazzle});

    auto failure = room.Column().Named("dataSourceLoadFailPanel").Fill(36).Hidden();
    failure.Picture("loadFailImage", Sprite("home/unplugged"), 150);
    failure.Paragraph("loadFailText", "sorry, those levels couldn't be loaded").FontSize(28);
    failure.Caption("loadFailHintText", "please check your connection and try again later").Wrap();
    dataSourceLoadFailPanel = failure;
}

void HomeUI::BuildRightColumn(Widget& column) {
    auto ui = Ui(&column);
    livesReadout = ui.Add<LivesReadout>("livesReadout");
    livesReadout->livesButton->clicked.Add({this, &HomeUI::LivesButtonPressed});
    powerupShelf = ui.Add<PowerupShelf>("powerupShelf");
    powerupShelf->arcadeButtonListeners.Add({this, &HomeUI::ArcadeButtonPressed});
    BuildEventButtons(column);

    auto buttons = ui.Row(10);
    const auto addButton = [&](const std::string& name, const std::string& word, Listener<> onClick) {
        auto button = buttons.Button(name, word, palette::navy).Icon(Icon(word), 28).Grow().Gap(8).Pad({10, 10, 6, 12});
        Ui(button.OnClick(onClick)->TitleText()).FontSize(24);
    };
    addButton("helpButton", "help", {this, &HomeUI::HelpButtonPressed});
    addButton("settingsButton", "settings", {this, &HomeUI::SettingsButtonPressed});
}

void HomeUI::BuildScreens() {
    BuildLevelDetails();
    BuildRestoreProgress();
    levelDataSourceCanvas = AddHidden<LevelDataSourceUI>("levelDataSourceCanvas");
    copyrightCanvas = AddHidden<CopyrightUI>("copyrightCanvas");
    announcer = Add<Announcer>("announcer", this);

    settingsCanvas = AddHidden<SettingsUI>("settingsCanvas");
    settingsCanvas->SetSoundAudioSource(GetSoundAudioSource());
    settingsCanvas->gameResetListeners.Add({this, &HomeUI::GameResetCallback});

    fanfareCanvas = AddHidden<FanfareUI>("fanfareCanvas");
    fanfareCanvas->doneButtonListeners.Add({this, &HomeUI::FanfareDoneButtonCallback});

    curtainPanel = AddHidden<Curtain>("curtainPanel");
}

} // namespace flonk
