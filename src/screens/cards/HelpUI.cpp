/*
 * Lets the player browse tips by swiping, stepping or switching between two lists. Init chooses
 * the templates, and OnFrame builds their panels and afterwards polls the scroll offset to learn
 * which tip is in view. The panels, the stepping and the readout all go through ShownTemplates, so
 * they agree on the list. Switching lists only empties the strip and clears the created flag, and
 * the next OnFrame rebuilds it. The done button logs the readouts counted and the seconds spent.
 */
#include "screens/cards/HelpUI.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "hub/language/Localize.h"
#include "kit/Ui.h"
#include "screens/common/Bullet.h"
#include "screens/tips/Tip.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

constexpr float panelWidth = Tip::width;
constexpr float slideInDistance = 200;

std::string UnlockLine(const TipPanelManager& tips) {
    if (tips.GetLockedTipPanelCount() == 0)
        return Localize("congratulations, you've unlocked all gameplay tips!");
    return JoinWithBullet(Localize("keep playing to unlock more tips!"),
                          fmt::format("{} / {} {}", tips.GetUnlockedTipPanelCount(), tips.GetTotalTipPanelCount(),
                                      Localize("unlocked so far")));
}

} // namespace

HelpUI::HelpUI() : Modal(panelWidth + 240, defaultOrder + 50) {
    auto ui = Ui(card);
    AddTitle("how to play");

    auto strip = ui.Row();
    strip.IconButton("decButton", "left").Height(120).OnClick({this, &HelpUI::PanelDecButtonPressed});
    auto well = strip.Well().Pad(0);
    tipPanelScrollRect = well.Add<ScrollView>("tipPanelScrollRect", ScrollView::Axis::Horizontal, palette::controls)
                             .Size(panelWidth, Tip::height);
    tipPanelScrollRect->pageLength = panelWidth;
    tipPanelScrollRect->showsBar = false;
    tipPanelContainer = tipPanelScrollRect->Content();
    strip.IconButton("incButton", "right").Height(120).OnClick({this, &HelpUI::PanelIncButtonPressed});
    tipDetailText = ui.Caption("tipDetailText");

    auto footer = ui.Row().Pad(88, 0);
    tipTitleText = footer.Text("tipTitleText").Left().Grow();
    auto toggle = footer.Row().Named("togglePanel").Grow();
    togglePanel = toggle;
    altTipTitleText = toggle.Text("altTipTitleText").Left().Grow();
    toggleT4AButton =
        toggle.Button("toggleT4AButton", "", palette::purple).Width(290).OnClick({this, &HelpUI::ToggleButtonPressed});
    footer.Button("doneButton", "done", palette::green).Width(200).OnClick({this, &HelpUI::DoneButtonPressed});
}

void HelpUI::Init(bool withToggle) {
    enableToggle = withToggle;
    // One of the footer's two titles is shown: the plain one, or the one that shares its row with
    // the toggle button.
    togglePanel->SetActive(enableToggle);
    tipTitleText->SetActive(!enableToggle);
    // Once the panels exist, opening the card again keeps its lists and its place.
    if (!tipPanelsCreated)
        ChooseTips();
    SetActive(true);
    startTime = Time::Real();
}

void HelpUI::ChooseTips() {
    const TipPanelManager& tips = GameManager::GetTipPanelManager();
    allTipPanelTemplates = tips.GetTipPanelTemplateList();
    tipDetailText->SetText(UnlockLine(tips));
    if (!enableToggle)
        return;

    // A level that is being tried out in the editor is not the hub's current one.
    std::optional<std::vector<std::string>> levelUnlockableFeatures;
    if (Scene::Current().Name() == sceneNames::level)
        levelUnlockableFeatures = GameManager::GetLevelUnlockableFeatures();
    levelTipPanelTemplates = tips.GetTipPanelTemplateList(levelUnlockableFeatures, true);
    showLevelTips = true;
}

const TipPanelManager::TemplateList& HelpUI::ShownTemplates() const {
    return showLevelTips ? levelTipPanelTemplates : allTipPanelTemplates;
}

void HelpUI::OnFrame() {
    if (!tipPanelsCreated) {
        CreateTipPanels();
        ShowReadout();
    } else if (Time::IsRealReached(activeTipIndexUpdateTime)) {
        activeTipIndexUpdateTime = Time::Real() + activeTipIndexUpdateDeltaTime;
        // The exchange stores the new index and yields the old one, so the readout changes only
        // when another tip has come into view.
        if (std::exchange(activeTipIndex, TipInView()) != TipInView())
            ShowReadout();
    }
}

void HelpUI::CreateTipPanels() {
    tipPanelsCreated = true;
    if (enableToggle)
        toggleT4AButton->TitleText()->SetText(Localize(showLevelTips ? "show all tips" : "show level tips"));
    for (const ObjectTemplate* tip : ShownTemplates())
        tip->Create(*tipPanelContainer);
}

int HelpUI::TipInView() const {
    // Rounding picks the nearer tip: an offset of 1.6 widths gives index 2, and 1.4 gives index 1.
    return RoundToInt(tipPanelScrollRect->Offset() / panelWidth);
}

void HelpUI::Step(int direction) {
    const int count = static_cast<int>(ShownTemplates().size());
    // An empty list has nothing to step to, and the remainder below would divide by zero.
    if (count == 0)
        return;
    // Adding the count keeps the sum from going negative, where the remainder would be negative
    // too. With five tips, back from 0 is (0 - 1 + 5) % 5 = 4, and forward from 4 is 10 % 5 = 0.
    activeTipIndex = (TipInView() + direction + count) % count;

    // Only the last stretch is a glide, so a quick second press already counts from the new tip.
    const float offset = activeTipIndex * panelWidth;
    // The start lies 200 before the tip when going forward and 200 after it when going back, so
    // the glide runs in the direction of the press.
    tipPanelScrollRect->SetOffset(offset - direction * slideInDistance);
    tipPanelScrollRect->GlideTo(offset);
    ShowReadout();
}

void HelpUI::ShowReadout() {
    const Ref<Label> readout = enableToggle ? altTipTitleText : tipTitleText;
    readout->SetText(fmt::format("{} {} / {}", Localize("tip"), activeTipIndex + 1, ShownTemplates().size()));
    // This counts readouts, so a tip that comes into view twice counts twice.
    ++tipsViewed;
}

void HelpUI::ToggleButtonPressed() {
    showLevelTips = !showLevelTips;
    tipPanelContainer->DestroyChildren();
    tipPanelsCreated = false;
    activeTipIndex = 0;
    tipPanelScrollRect->SetOffset(0);
}

void HelpUI::DoneButtonPressed() {
    SetActive(false);
    const int seconds = RoundToInt(static_cast<float>(Time::Real() - startTime));
    WebManager::LogPlayerMiscStats("howtoplay", fmt::format("tips {} time {}", tipsViewed, seconds));
}

} // namespace flonk
