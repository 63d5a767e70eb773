#pragma once

#include "engine/ui/Canvas.h"
#include "hub/levels/LevelSpecs.h"

namespace flonk {

class ColorRestrictScrambleUI;
class ConfigColorRestrictScrambleUI;
class ConfigEmitterUI;
class ConfigIntegerPanelUI;
class ConfigPortalsUI;
class ConfigShiftersUI;
class ConfigSpotUI;
class EditAbortUI;
class EditBoard;
class EditGoalListUI;
class EditHelpUI;
class GlossButton;
class ModeButton;
class Label;
class ScrollView;
class TextField;
class Toggle;
class ValidationMessageUI;
struct LevelData;

// The editor's screen: the level's settings and goals at the left, the tools above the board and the ways out below
// it, and the details of what is selected at the right. The board fills the controls and reads them back; the
// player's changes go straight to the board.
class EditLevelUI : public Canvas {
public:
    enum class Details { None, Spot, Drop, Warps, ZipPaths };

    explicit EditLevelUI(Ref<EditBoard> editBoard);

    void SetSceneTitle(const std::string& english);
    void SetLevelName(const std::string& levelName);
    void SetLevelInfo(const std::string& levelInfo);
    // The two texts as the player typed them.
    std::string GetLevelName() const;
    std::string GetLevelInfo() const;
    // The steppers change without telling the board.
    void SetLevelCols(int cols);
    void SetLevelRows(int rows);
    void SetLevelMoves(int moves);
    int GetLevelCols() const;
    int GetLevelRows() const;
    int GetLevelMoves() const;
    void SetPrecreateItems(bool precreateItems);
    void SetGameMode(const std::string& gameMode);
    void SelectLevelName();
    void SelectLevelInfo();

    void ShowSettings(const LevelData& level);
    void ShowGameModeAndGoals(const LevelData& level);

    // Gives the level the name, info, colours and goals that are shown, and shows the two texts as they are stored.
    void WriteSettings(LevelData& level);
    std::vector<LevelGoalSpec> GetGoalRows() const;

    // The board opens the panel that goes with the details; clearing them closes it. The default details come back
    // only after a moment, so that they do not flash up between two selections.
    Details GetDetails() const { return details; }
    void ShowDetails(Details newDetails);
    void ClearDetails(bool alsoRestoreDefaultDetails = true);
    void SetSpotSelected() { ShowDetails(Details::Spot); }
    void SetEmitterSelected() { ShowDetails(Details::Drop); }
    void SetPortalsSelected() { ShowDetails(Details::Warps); }
    void SetShiftersSelected() { ShowDetails(Details::ZipPaths); }
    void ShowCloning(bool isCloning);

    // On the canvas.
    Rect GetBoardArea() const { return boardArea->CanvasBounds(); }
    bool DetailsPanelContainsScreenPoint(Vec2 point) const { return detailsColumn->CanvasBounds().Contains(point); }
    bool ToolsPanelContainsScreenPoint(Vec2 point) const { return toolsPanel->CanvasBounds().Contains(point); }

    Ref<ConfigSpotUI> configSpotUI;
    Ref<ConfigEmitterUI> configEmitterUI;
    Ref<ConfigPortalsUI> configPortalsUI;
    Ref<ConfigShiftersUI> configShiftersUI;
    Ref<ValidationMessageUI> guideMessageUI;
    Ref<ValidationMessageUI> validationMessageUI;

private:
    static constexpr int minValidBoardSide = 5;
    static constexpr int maxValidBoardSide = 12;
    static constexpr int minValidBoardMoves = 10;
    static constexpr int maxValidBoardMoves = 99;
    static constexpr float restoreDefaultDetailsDeltaTime = 0.3f;

    void BuildSettings(Ref<Widget> column);
    void BuildColorsRow(Ref<Widget> panel);
    void BuildGoals(Ref<Widget> column);
    void BuildTools(Ref<Widget> column);
    void BuildExits(Ref<Widget> column);
    void BuildDetails();
    void BuildDetailsInfo(Ref<Widget> parent);

    void ShowPrecreateItemsInfo();
    void ShowColorSummary();
    void ShowTools();

    void OnLevelNameValueChanged(const std::string& text);
    void PrecreateItemsToggleChanged(bool precreateItems);
    void HelpButtonPressed();
    void DiscardButtonPressed();

    Ref<EditBoard> editBoard;
    Details details = Details::None;

    Ref<ScrollView> settingsList;
    Ref<Label> sceneTitleText;
    Ref<TextField> levelNameText;
    Ref<TextField> levelInfoText;
    Ref<ConfigIntegerPanelUI> configColsValuePanel;
    Ref<ConfigIntegerPanelUI> configRowsValuePanel;
    Ref<ConfigIntegerPanelUI> configMovesValuePanel;
    Ref<Toggle> precreateItemsToggle;
    Ref<Label> precreateItemsInfoText;
    Ref<ColorRestrictScrambleUI> colorRestrictScramblePanel;
    Ref<Label> gameModeValueText;
    Ref<Label> gameModeDescText;
    Ref<EditGoalListUI> editGoalPanelContainer;

    Ref<Widget> toolsPanel;
    Ref<ModeButton> portalsButton;
    Ref<ModeButton> shiftersButton;
    Ref<ModeButton> cloneButton;
    Ref<GlossButton> helpButton;
    Ref<Widget> boardArea;

    Ref<Widget> detailsColumn;
    Ref<Label> detailsTitleText;
    Ref<ScrollView> detailsList;
    Ref<Widget> detailsInfoPanel;
    Ref<Widget> cloneGuidePanel;
    Ref<Label> cloneGuideText;

    Ref<ConfigColorRestrictScrambleUI> configColorScrambleRestrictPanel;
    Ref<EditHelpUI> helpCanvas;
    Ref<EditAbortUI> confirmDiscardCanvas;
};

} // namespace flonk
