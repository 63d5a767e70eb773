/*
 * Builds the timer and one info panel, which serves for both the help and the result. Init has to
 * run before each play, since it clears what the last one left. The help then goes up without a
 * button, and Victory or Defeat fills the same panel and adds the button that leads out through
 * the leave callback.
 */
#include "arcade/frame/MiniGameReadoutUI.h"

#include "engine/base/Log.h"
#include "engine/data/Text.h"
#include "engine/scene/Scene.h"
#include "hub/SceneNames.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

// The timer and the result stand on solid ground, which no piece that passes behind shows through, whatever the
// game's field. The help lets the field show a little, since the player may try the controls while reading it.
constexpr Color solidGround = palette::panel.WithAlpha(1);
constexpr Color helpGround = palette::panel.WithAlpha(0.86f);

} // namespace

MiniGameReadoutUI::MiniGameReadoutUI(MiniGameTexts gameTexts, VoidDelegate leave)
    : texts(std::move(gameTexts)), leaveCallback(std::move(leave)) {
    const auto ui = Ui<Widget>(this);
    const auto timer = ui.Panel("timerPanel").Size(130, 60).Pad(8, 2).Pin({0, 1}, {18, -18}).Tint(solidGround);
    timerPanel = timer;
    gameTimerText = timer.Title("gameTimerText").Grow();

    const auto info = ui.Panel("infoPanel").Width(1060).AsColumn(14).Pad(28, 22).Pin({0.5f, 0.5f});
    infoPanel = info;
    infoGround = info;
    infoText = info.Paragraph("infoText").FontSize(26);
    infoText->EditStyle().lineSpacing = 1.45f;
    // The title stays empty here, because ShowButton sets it to suit the result.
    infoButton =
        info.Button("infoButton", "", palette::green).Width(280).OnClick({this, &MiniGameReadoutUI::InfoButtonPressed});
}

// Pressing the button hides the whole canvas and leaves the result and the button switched on
// inside it. All three are put back here, or the next help would come up with the old button under
// it.
void MiniGameReadoutUI::Init() {
    HideHelpInfo();
    infoButton->SetActive(false);
    SetActive(true);
}

void MiniGameReadoutUI::ShowHelpInfo() {
    // The same game can run inside a level, where its title is announced as a special challenge.
    const bool isChallenge = Scene::Current().Name() == sceneNames::level;
    std::vector lines{(isChallenge ? Localize("special challenge") + ": " : "") + Localize(texts.title)};
    for (const std::string& instruction : texts.instructions)
        lines.push_back(Localize(instruction));
    lines.push_back(Localize("get ready..."));
    ShowInfo(lines, helpGround);
}

void MiniGameReadoutUI::HideHelpInfo() {
    infoText->SetText("");
    infoPanel->SetActive(false);
}

void MiniGameReadoutUI::UpdateGameTimer(unsigned seconds) {
    // Padded to two digits: 5 seconds read ":05".
    gameTimerText->SetText(fmt::format(":{:02}", seconds));
}

void MiniGameReadoutUI::Victory(const PrizeNames& prizeNames, bool wonThemAll) {
    const auto count = static_cast<unsigned>(prizeNames.size());
    // Winning them all goes before the count, so a game that passes wonThemAll must fill in
    // texts.allPrizes.
    const auto& praise = wonThemAll ? texts.allPrizes : count > 1 ? texts.somePrizes : texts.onePrize;
    // The count goes into the translated line: with 3 prizes, "you collected 2 prize marbles:"
    // tells of 3.
    ShowInfo({Localize(praise.heading), Localize(praise.countLine, count), DescribePrizes(prizeNames)}, solidGround);
    ShowButton("all right!");
}

void MiniGameReadoutUI::Defeat() {
    ShowInfo({Localize(texts.defeat), Localize("better luck next time!")}, solidGround);
    ShowButton("oh well");
}

// Leaves the button as it is, so a caller that wants one calls ShowButton afterwards.
void MiniGameReadoutUI::ShowInfo(const std::vector<std::string>& lines, Color ground) {
    infoGround->SetColor(ground);
    infoText->SetText(Text::Join(lines, "\n"));
    infoPanel->SetActive(true);
}

void MiniGameReadoutUI::ShowButton(const std::string& english) {
    infoButton->TitleText()->SetText(Localize(english));
    infoButton->SetActive(true);
}

void MiniGameReadoutUI::InfoButtonPressed() {
    SetActive(false);
    leaveCallback();
}

} // namespace flonk
