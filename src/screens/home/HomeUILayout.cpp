// The home screen is three columns: title and rewards, the levels, and lives and powerups. They fit a 4:3 screen.
// A wider one shares out what it adds, each column up to what its parts can use, and then magnifies those parts.

#include "engine/draw/Screen.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/ScaleBox.h"
#include "kit/Backdrop.h"
#include "kit/Curtain.h"
#include "kit/Ui.h"
#include "screens/cards/CopyrightUI.h"
#include "screens/cards/FanfareUI.h"
#include "screens/events/rewards/RewardsPanel.h"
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

// The level column and the switcher above it are magnified together, as far as the middle column is wider than
// they are, and the heads of the other columns half as much.
constexpr float centerWidth = 470;
constexpr float leastCenterZoom = 1.05f;
constexpr float mostZoom = 1.4f;

// The rewards widen, not grow, in a wide left column.
constexpr float widerRewardsFrom = 380;
constexpr float widestRewards = 420;
constexpr float rewardsShare = 0.95f;

// The powerups grow when the right column has clearly more room than they take, and keep a margin in it. Grown
// further, they push the settings button up beside the lives.
constexpr float powerupWidth = 300;
constexpr float powerupMargin = 40;
constexpr float leastPowerupZoom = 1.15f;
constexpr float altSettingsFromZoom = 1.17f;
constexpr float altButtonSide = 52;

// The columns take no notice of how wide their contents would like to be. Each grows by its share, up to what its
// parts can use at their most magnified. The shares make a 16:9 screen magnify the powerups only as far as leaves
// the settings button in its place.
Ui<Widget> AddSlot(Ui<Widget> row, const std::string& name, float narrowest, float widest, float share) {
    return row.Stack().Named(name).MinSize(narrowest, 0).MaxWidth(widest).Grow(share);
}

} // namespace

HomeUI::HomeUI() {
    Add<Backdrop>("backdrop", startColor);
    webManager = Add<WebManager>("webManager");
    audio = Add<HomeAudio>("audio");

    auto columns = Ui(this).Row(0).Fill(22);
    const auto addGutter = [&](float narrowest) { columns.Spacer().MinSize(narrowest, 0).Grow(24); };
    addGutter(0);
    BuildLeftColumn(*AddSlot(columns, "flexLeftPanel", 310, widestRewards / rewardsShare, 417).Column(gap).Fill());
    addGutter(18);
    BuildCenterColumn(*AddSlot(columns, "flexCenterPanel", centerWidth, centerWidth * mostZoom, 605).Column(12).Fill());
    addGutter(18);
    BuildRightColumn(*AddSlot(columns, "flexRightPanel", powerupWidth, powerupWidth * mostZoom + powerupMargin, 388)
                          .Column(gap)
                          .Fill());
    addGutter(0);
    BuildScreens();
}

void HomeUI::BuildLeftColumn(Widget& column) {
    auto ui = Ui(&column);
    scaleLeftTopPanel = ui.Add<ScaleBox>("scaleLeftTopPanel");
    title = Ui(scaleLeftTopPanel).Add<HomeTitle>("splashButton").OnClick({this, &HomeUI::TitleButtonPressed});
    title->SetPivot(anchor::top);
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
    scaleCenterTopPanel = ui.Add<ScaleBox>("scaleCenterTopPanel");
    sourceSwitcher = Ui(scaleCenterTopPanel).Add<SourceSwitcher>("sourceSwitcher").Width(centerWidth);
    sourceSwitcher->SetPivot(anchor::top);
    sourceSwitcher->levelDataSourceDecButton->clicked.Add({this, &HomeUI::LevelSourceDecButtonPressed});
    sourceSwitcher->levelDataSourceButton->clicked.Add({this, &HomeUI::LevelSourceButtonPressed});
    sourceSwitcher->levelDataSourceIncButton->clicked.Add({this, &HomeUI::LevelSourceIncButtonPressed});

    // Magnified, it keeps the height that the column gives it, and shows less of the chapter.
    auto room =
        Ui(ui.Add<ScaleBox>("scaleCenterMidRoom").Grow()).Stack().Named("scaleCenterMidPanel").Width(centerWidth);
    room->SetPivot(anchor::top);
    scaleCenterMidPanel = room;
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
    auto top = ui.Row(10);
    livesReadout = top.Add<LivesReadout>("livesReadout").Grow();
    livesReadout->livesButton->clicked.Add({this, &HomeUI::LivesButtonPressed});
    auto altButtons = top.Column(8).Named("altButtonColumn").Hidden();
    altButtonColumn = altButtons;
    altSettingsButton = altButtons.IconButton("altSettingsButton", "settings", palette::navy, altButtonSide)
                            .OnClick({this, &HomeUI::SettingsButtonPressed});
    altButtons.IconButton("altHelpButton", "help", palette::navy, altButtonSide)
        .OnClick({this, &HomeUI::HelpButtonPressed});

    scaleRightMidPanel = ui.Add<ScaleBox>("scaleRightMidPanel");
    powerupShelf = Ui(scaleRightMidPanel).Add<PowerupShelf>("powerupShelf").Width(powerupWidth);
    powerupShelf->SetPivot(anchor::top);
    powerupShelf->arcadeButtonListeners.Add({this, &HomeUI::ArcadeButtonPressed});
    BuildEventButtons(column);

    // The help button takes the room its word needs, and the settings button, whose word is the longer in every
    // language, all the rest.
    auto buttons = ui.Row(10).Named("buttonRow");
    buttonRow = buttons;
    const auto addButton = [&](const std::string& name, const std::string& word, Listener<> onClick) {
        auto button = buttons.Button(name, word, palette::navy).Icon(Icon(word), 28).Gap(8).Pad({10, 10, 6, 12});
        Ui(button.OnClick(onClick)->TitleText()).FontSize(24);
        return button;
    };
    addButton("helpButton", "help", {this, &HomeUI::HelpButtonPressed});
    settingsButton = addButton("settingsButton", "settings", {this, &HomeUI::SettingsButtonPressed}).Grow();
}

// Measured on the parts at their own sizes, so that scaling again, after a reset or when the window changes its
// shape, gives the same screen.
void HomeUI::ScaleLayout() {
    scaledScreenSize = Screen::Size();

    // The level column is magnified from its top, and keeps the height it was given.
    const float centerWidthNow = scaleCenterMidPanel->Width();
    const float centerRatio = centerWidthNow != 0 ? scaleCenterMidPanel->ParentWidget()->Width() / centerWidthNow : 0;
    const float centerZoom = centerRatio > leastCenterZoom ? std::min(mostZoom, centerRatio) : 1;
    scaleCenterMidPanel->SetPivot(anchor::top);
    ScaleBox::Magnify(*scaleCenterMidPanel, centerZoom);
    scaleCenterTopPanel->SetZoom(centerZoom);
    const float headZoom = (centerZoom - 1) * 0.5f + 1;
    scaleLeftTopPanel->SetZoom(headZoom);
    ScaleBox::Magnify(*livesReadout->livesButton, headZoom);
    ScaleBox::Magnify(*rewardsPanel->rewardTitleText, headZoom);
    ScaleBox::Magnify(*powerupShelf->powerupTitleText, headZoom);

    const float leftWidth = scaleLeftMidPanel->Width();
    rewardsPanel->SetWidth(leftWidth > widerRewardsFrom ? std::min(widestRewards, leftWidth * rewardsShare) : 0);

    const float shelfWidth = powerupShelf->Width();
    const float powerupRatio = shelfWidth != 0 ? (scaleRightMidPanel->Width() - powerupMargin) / shelfWidth : 0;
    const float powerupZoom = powerupRatio > leastPowerupZoom ? std::min(mostZoom, powerupRatio) : 1;
    ScaleBox::Magnify(*powerupShelf, powerupZoom);
    // The help button goes up along with the settings button, and their row gives its room to the events.
    const bool settingsUp = powerupZoom > altSettingsFromZoom;
    settingsButton->SetActive(!settingsUp);
    buttonRow->SetActive(!settingsUp);
    altSettingsButton->SetActive(settingsUp);
    altButtonColumn->SetActive(settingsUp);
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
