/*
 * Builds the widgets that ReadoutUI fills later: goals in the left column, controls in the right
 * one, and an empty centre for the board. Widgets that ReadoutUI updates itself go into its
 * fields, and those meant for the board's scene go into BoardSceneRefs, some into both. The order
 * of calls matters: the side panels must exist before the columns are built, and BuildGoalColumn
 * must set goalPanelContainer before the moves and versus panels are added to it. Much starts
 * hidden and is shown when its data arrives.
 */
#include "board/Board.h"
#include "board/BoardSceneRefs.h"
#include "engine/ui/FitBox.h"
#include "hub/GameManager.h"
#include "hub/language/LanguageLocalizer.h"
#include "kit/LogoLabel.h"
#include "kit/PanelButton.h"
#include "kit/Ui.h"
#include "screens/common/ValidationMessageUI.h"
#include "screens/level/EmitterInfoUI.h"
#include "screens/level/ReadoutUI.h"
#include "screens/level/ShuffleBanner.h"
#include "screens/level/bonus/BonusGoalUI.h"
#include "screens/level/events/FestLevelButton.h"
#include "screens/level/events/PowerupPartyLevelButton.h"
#include "screens/level/events/StickerPartyLevelButton.h"
#include "screens/level/powerups/LevelPowerupUI.h"
#include "screens/level/powerups/PowerupActivateUI.h"
#include "screens/level/readouts/MovesBar.h"
#include "screens/level/readouts/ScorePanel.h"
#include "screens/level/readouts/SpeedPanel.h"
#include "screens/level/readouts/TitleButton.h"
#include "screens/level/readouts/ZapbotPanelUI.h"

namespace flonk {
namespace {

constexpr float panelGap = 12;
constexpr float maxSideWidth = 340;
constexpr float maxCenterWidth = 970; // from here on the board can take the whole height

} // namespace

// The side panels have their pivots on their inner edges, since the board fits itself between their positions.
ReadoutUI::ReadoutUI(Ref<Board> board, Use use) {
    BoardSceneRefs& refs = board->GetSceneRefs();
    refs.readoutUI = this;
    refs.readoutCanvas = this;

    auto ui = Ui(this).AsRow(0).Pad(14, 20);
    // The columns share the width until they reach their limits; beyond 340 + 970 + 340 = 1650
    // none of them gets wider.
    refs.leftUIPanel = ui.Add<FitBox>("leftUIPanel", anchor::top).Grow().MaxWidth(maxSideWidth);
    refs.centerUIPanel = ui.Add<Widget>("centerUIPanel").Grow(2.9f).MaxWidth(maxCenterWidth);
    refs.rightUIPanel = ui.Column(panelGap).Named("rightUIPanel").Grow().MaxWidth(maxSideWidth);
    refs.leftUIPanel->SetPivot(anchor::right);
    refs.rightUIPanel->SetPivot(anchor::left);
    BuildGoalColumn(board, refs);
    BuildControlColumn(use, refs);

    // The two bubbles and the banner are children of the canvas and not of a column. Each bubble
    // keeps the side that it is built with, so there is one for below the cell and one for above
    // it.
    refs.emitterInfoPanel = AddHidden<EmitterInfoUI>("emitterInfoPanel", EmitterInfoUI::Side::Below);
    refs.spawnEmitterInfoPanel = AddHidden<EmitterInfoUI>("spawnEmitterInfoPanel", EmitterInfoUI::Side::Above);
    refs.shuffleCanvas = AddHidden<ShuffleBanner>("shuffleCanvas");
}

// The list is captured by reference and read at the press, so listeners added after the button was
// built are called too. The list must live as long as the button; the callers pass members of this
// object.
Listener<> ReadoutUI::Raise(ListenerList<>& event) {
    return {this, [&event] { event.Notify(); }};
}

void ReadoutUI::BuildGoalColumn(Ref<Board> board, BoardSceneRefs& refs) {
    auto column = Ui(refs.leftUIPanel).Stack().Column(panelGap).Named("goalPanel");
    // Set before the next calls, since BuildMovesPanel and BuildVersusPanel add their panels to
    // this container.
    refs.goalPanel = goalPanelContainer = column;
    // The order of these statements is the order in the column: moves, score, versus, goals, bonus
    // goal, title, message.
    BuildMovesPanel();
    scorePanel = column.Add<ScorePanel>("scorePanel");
    BuildVersusPanel();
    // Hidden while it is empty; AddPanel shows it with the first goal.
    goalList = column.Column(panelGap).Named("goalList").Hidden();
    bonusGoalPanel = column.AddHidden<BonusGoalUI>("bonusGoalPanel", board).OnClick(Raise(chapterKeyButtonListeners));
    titleButton = column.AddHidden<TitleButton>("titleButton").OnClick(Raise(titleButtonListeners));
    refs.infoMessageUI = column.AddHidden<ValidationMessageUI>("infoMessagePanel");
}

void ReadoutUI::BuildMovesPanel() {
    auto panel = Ui(goalPanelContainer).Panel("movesPanel").Gap(0).Pad({22, 22, 12, 16}).Mask();
    panel.Caption("movesTitleText", "moves");
    movesText = panel.Text("movesText").FontSize(64);
    movesBar = panel.Add<MovesBar>("movesBar");
    // Stays hidden until UpdateMovesUsed gives it a text.
    movesUsedText = panel.Caption("movesUsedText").Height(34).Hidden();
}

void ReadoutUI::BuildVersusPanel() {
    auto panel = Ui(goalPanelContainer).Panel("versusPanel").Gap(4).Pad(14, 12).Hidden();
    versusPanel = panel;
    versusSkillLevelTitleText = panel.Stack().Pad(22, 0).Caption("versusSkillLevelTitleText").Wrap();
    auto turns = panel.Row(8);
    versusPlayerTurnIndicatorText = turns.Paragraph("versusPlayerTurnIndicatorText", "your turn").FontSize(20).Grow();
    versusOpponentTurnIndicatorText =
        turns.Paragraph("versusOpponentTurnIndicatorText", "zapbot's turn").FontSize(20).Grow();
    // Both fields start with the same panel. AddVersusGoal may point versusZapbotPanel elsewhere,
    // and origVersusZapbotPanel is what it returns to.
    versusZapbotPanel = origVersusZapbotPanel = panel.AddHidden<ZapbotPanelUI>("versusZapbotPanel");
}

void ReadoutUI::BuildControlColumn(Use use, BoardSceneRefs& refs) {
    auto column = Ui(refs.rightUIPanel);
    auto top = column.Row(8).Named("eventPanel").Height(84);
    // Without an event the logo stands alone, in the same panel and letters as an event's logo.
    auto logo = top.Add<PanelButton>("logoButton").OnClick(Raise(titleButtonListeners)).Grow();
    SetLocalizedText(logo.Add<LogoLabel>("logoText", 54.0f), GameManager::GetAppName());
    refs.logoButton = logo;
    refs.festButton = top.Add<FestLevelButton>("festButton").Grow();
    refs.stickerPartyButton = top.Add<StickerPartyLevelButton>("stickerPartyButton").Grow();
    refs.powerupPartyButton = top.Add<PowerupPartyLevelButton>("powerupPartyButton").Grow();
    eventPanel = top;

    // Without this panel hoverInfoText stays null, which UpdateHoverInfo allows for.
    if (use == Use::Level)
        BuildPowerupPanel(refs);

    // Takes the height that the other rows leave, which keeps the pause or done button at the
    // bottom of the column.
    auto middle = column.Column().Grow().Align(anchor::top);
    refs.controlPanel = middle.Add<SpeedPanel>("controlPanel");
    BuildNotices(middle, refs);

    // One of the two buttons is built. In a level doneButton stays null, and OnShown tests for
    // that. The done button has no title yet, because OnShown writes it.
    if (use == Use::Level)
        column.Button("pauseButton", "pause").Icon("pause").OnClick(Raise(pauseButtonListeners));
    else
        doneButton = column.Button("doneButton", "", palette::green).OnClick({this, &ReadoutUI::DoneButtonPressed});
}

void ReadoutUI::BuildPowerupPanel(BoardSceneRefs& refs) {
    auto panel = Ui(refs.rightUIPanel).Panel("powerupPanel").Pad({8, 8, 12, 8}).Gap(8);
    panel.Caption("powerupTitleText", "powerups");
    // Must exist before the powerup grid, whose constructor takes it.
    hoverInfoText = panel.Caption("hoverInfoText").FontSize(16).Wrap().Height(60);
    refs.powerupUI = panel.Add<LevelPowerupUI>("powerupGridPanel", hoverInfoText);
    // Having been added before the grid, the text is now moved behind it, so that it stands below
    // the powerups.
    hoverInfoText->SetSiblingIndex(panel->ChildCount());
}

// These lie over the speed slider, where they hide neither the board nor the powerups.
void ReadoutUI::BuildNotices(Ref<Widget> parent, BoardSceneRefs& refs) {
    constexpr float height = 208;
    // Stretches a notice between the parent's top corners and hangs it from the top edge with a
    // fixed height. Both notices get the same place. The builder is returned so that the caller
    // can go on with the chain; the parameter is auto because the two builders differ in type.
    const auto place = [](auto notice) {
        notice->SetPivot(anchor::top);
        return notice.Anchors(anchor::topLeft, anchor::topRight).Height(height);
    };
    refs.powerupActivateUI = place(Ui(parent).AddHidden<PowerupActivateUI>("powerupActivatePanel"));

    auto victory = place(Ui(parent).AddHidden<Panel>("victoryInProgressPanel", palette::card)).Pad(14).Gap(4);
    victory->rimColor = palette::gold;
    victory.Picture("trophyImage", Sprite("level/trophy"), 64);
    victory.Title("victoryText", "victory!").FontSize(36).Tint(palette::gold).Grow();
    // Raises the skip event and leaves the panel as it is; hiding it is up to others.
    victory.Button("skipButton", "skip").Icon("skip").Height(58).OnClick(Raise(skipVictoryScoringButtonListeners));
    refs.victoryInProgressPanel = victory;
}

} // namespace flonk
