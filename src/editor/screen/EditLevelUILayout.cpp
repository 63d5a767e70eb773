/*
 * Builds the editor screen's controls once, from the constructor: settings and goals in a
 * scrolling list, then the tools, board area and exits, then the details column. Each Build method
 * fills the column it is given and keeps in members the controls that are needed after
 * construction. Presses leave in two ways: those that change the level or the board's mode go
 * straight to EditBoard, while those that open something of this screen's own, or need its state,
 * go to its own methods. Listeners read the members at the time of the press, so a button may be
 * built before the panel it opens.
 */
#include "editor/EditBoard.h"
#include "editor/config/EditorFeatures.h"
#include "editor/screen/ColorRestrictScrambleUI.h"
#include "editor/screen/CompactStepper.h"
#include "editor/screen/EditAbortUI.h"
#include "editor/screen/EditGoalListUI.h"
#include "editor/screen/EditHelpUI.h"
#include "editor/screen/EditLevelUI.h"
#include "editor/screen/ModeButton.h"
#include "editor_panels/ConfigColorRestrictScrambleUI.h"
#include "editor_panels/ConfigSpotUI.h"
#include "editor_panels/drops/ConfigEmitterUI.h"
#include "editor_panels/paths/ConfigPortalsUI.h"
#include "editor_panels/paths/ConfigShiftersUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "screens/common/ValidationMessageUI.h"

namespace flonk {
namespace {

constexpr float panelGap = 8;
constexpr float settingFontSize = 21;
constexpr float noteFontSize = 16;

// The columns share the width in these parts, which are what each gets at 4:3.
constexpr float settingsWidth = 272;
// The three parts add up to 1128, so the middle column takes 500 of every 1128 units, about 44
// percent. That holds until a column reaches the maximum width that the constructor gives it.
constexpr float boardWidth = 500;
constexpr float detailsWidth = 356;

// The label grows, so whatever the caller adds next is pushed to the far end of the row.
// NumberSetting and the mode stepper both rely on this to line up their controls.
Ui<Widget> SettingRow(Ui<Widget> panel, const std::string& english) {
    auto row = panel.Row(6);
    row.Text("labelText", english).FontSize(settingFontSize).Left().Grow();
    return row;
}

// Hands back the bare stepper, without range or listener; BuildSettings has to call Init on it
// afterwards.
Ref<ConfigIntegerPanelUI> NumberSetting(Ui<Widget> panel, const std::string& name, const std::string& english) {
    return Compact(SettingRow(panel, english).Add<ConfigIntegerPanelUI>(name)).Width(148);
}

// Gives a button the common padding and title size, and returns the same kind it got, so that a
// caller can go on chaining methods of that kind, as BuildTools does with ModeButton.
template <class Kind>
Ui<Kind> Dress(Ui<Kind> button, float height) {
    button.MinSize(0, height).Height(height).Pad({10, 10, 2, 8}).Gap(7);
    // The title size follows the height: the exits, at 66, get 25; the tools, at 56, and the
    // colors button, at 44, get 20.
    Ui(button->TitleText()).FontSize(height > 60 ? 25 : 20);
    return button;
}

Ui<GlossButton> SmallButton(Ui<Widget> row, const std::string& name, const std::string& english, Color face,
                            float height) {
    return Dress(row.Button(name, english, face), height);
}

} // namespace

// The parameter hides the member of the same name in the body. The member is copied from it, not
// moved, so the parameter can still be used below.
EditLevelUI::EditLevelUI(Ref<EditBoard> editBoard) : editBoard(editBoard) {
    auto ui = Ui(this).AsRow(panelGap).Pad(10, 12);
    // Both panels go into the content of one list, so settings and goals scroll together when the
    // screen is too low for them.
    settingsList = ui.List("settingsList", panelGap).Grow(settingsWidth).MaxWidth(360);
    Ui(settingsList->Content()).Pad(0).Align(anchor::top);
    BuildSettings(settingsList->Content());
    BuildGoals(settingsList->Content());

    // The order of the next calls is the order from top to bottom. The board area is the part that
    // grows, so it gets the height that the tools and the exits leave, and GetBoardArea reports
    // the result.
    auto middle = ui.Column(0).Grow(boardWidth).MaxWidth(900);
    BuildTools(middle);
    boardArea = middle.Add<Widget>("boardArea").Grow();
    BuildExits(middle);

    detailsColumn = ui.Column(panelGap + 6).Named("detailsColumn").Grow(detailsWidth).MaxWidth(450);
    BuildDetails();
    // The first state goes through the same method as later changes, and has to wait until
    // BuildDetails has made the panels.
    ShowDetails(Details::None);

    configColorScrambleRestrictPanel = AddHidden<ConfigColorRestrictScrambleUI>("configColorScrambleRestrictPanel");
    // The panel for the colors reports back here, so that the summary on the colors button can
    // follow what was chosen.
    configColorScrambleRestrictPanel->Init(WhileAlive([this] { ShowColorSummary(); }));
    helpCanvas =
        AddHidden<EditHelpUI>("helpCanvas", editBoard->GetSoundAudioSource(), editBoard->GetMusicAudioSource());
    confirmDiscardCanvas = AddHidden<EditAbortUI>("confirmDiscardCanvas", editBoard);
}

void EditLevelUI::BuildSettings(Ref<Widget> column) {
    auto panel = Ui(column).Panel("settingsPanel").Pad(12, 10).Gap(5);
    sceneTitleText = panel.Title("sceneTitleText").FontSize(26);

    auto nameRow = panel.Row(4);
    levelNameText =
        nameRow.Field("levelNameText", "level name", 2).Grow().OnChange(this, &EditLevelUI::OnLevelNameValueChanged);
    nameRow.IconButton("randomNameButton", "dice", palette::purple, 46)
        .MinSize(46, 46)
        .OnClick({editBoard, &EditBoard::RandomLevelNameButtonPressed});
    // Unlike the name, this field has no change listener: typing here calls nothing, and the text
    // has to be fetched, as through GetLevelInfo.
    levelInfoText = panel.Field("levelInfoText", "a hint for the player", 2);
    for (const Ref<TextField>& field : {levelNameText, levelInfoText})
        field->SetFontSize(19);

    const Ref<Widget> rows = panel;
    configColsValuePanel = NumberSetting(rows, "configColsValuePanel", "columns");
    configRowsValuePanel = NumberSetting(rows, "configRowsValuePanel", "rows");
    configMovesValuePanel = NumberSetting(rows, "configMovesValuePanel", "moves");
    // Columns and rows share one listener, which ignores the stepper it is handed and sends both
    // values. Stepping the columns from 8 to 9 with 8 rows calls OnLevelShapeChange(9, 8), so the
    // board gets a whole shape at each change.
    const auto shapeChanged = WhileAlive([this](Ref<ConfigIntegerPanelUI>) {
        editBoard->OnLevelShapeChange(configColsValuePanel->GetValue(), configRowsValuePanel->GetValue());
    });
    // The first number is the starting value and has to lie within the two limits after it: 8
    // within 5 to 12 here, 20 within 10 to 99 for the moves.
    configColsValuePanel->Init(8, minValidBoardSide, maxValidBoardSide, shapeChanged);
    configRowsValuePanel->Init(8, minValidBoardSide, maxValidBoardSide, shapeChanged);
    configMovesValuePanel->Init(20, minValidBoardMoves, maxValidBoardMoves, WhileAlive([this](auto stepper) {
                                    editBoard->OnLevelMovesChange(stepper->GetValue());
                                }));

    auto prefill = panel.Row(6);
    auto prefillTexts = prefill.Column(0).Grow();
    prefillTexts.Text("labelText", "prefill").FontSize(settingFontSize).Left();
    precreateItemsInfoText = prefillTexts.Caption("precreateItemsInfoText").FontSize(14).Left().Wrap();
    precreateItemsToggle =
        prefill.Switch("precreateItemsToggle").OnChange(this, &EditLevelUI::PrecreateItemsToggleChanged);
    BuildColorsRow(panel);
}

void EditLevelUI::BuildColorsRow(Ref<Widget> panel) {
    auto button = SmallButton(panel, "colorRestrictScrambleButton", "colors", palette::navy, 44);
    // The panel does not exist yet when this runs. The lambda captures the screen and looks the
    // member up at the press, by which time the constructor has filled it.
    button.OnClick({this, [this] { configColorScrambleRestrictPanel->Show(); }});
    colorRestrictScramblePanel = button.AddHidden<ColorRestrictScrambleUI>("colorRestrictScramblePanel");
}

void EditLevelUI::BuildGoals(Ref<Widget> column) {
    auto panel = Ui(column).Panel("goalsPanel").Pad(12, 10).Gap(4);
    // The stepper holds no mode of its own. Its two buttons ask the board to move the index, and
    // the label is kept so that the resulting mode can be written into it.
    auto mode = Compact(SettingRow(Ref<Widget>(panel), "mode").Stepper("gameModeStepper")).Width(184);
    gameModeValueText = mode->valueText;
    mode->decButton->clicked.Add({editBoard, &EditBoard::DecGameModeIndex});
    mode->incButton->clicked.Add({editBoard, &EditBoard::IncGameModeIndex});
    gameModeDescText = panel.Caption("gameModeDescText").FontSize(noteFontSize).Wrap();
    editGoalPanelContainer = panel.Add<EditGoalListUI>("editGoalPanelContainer", editBoard);
}

void EditLevelUI::BuildTools(Ref<Widget> column) {
    auto row = Ui(column).Row(6).Named("toolsPanel");
    toolsPanel = row;
    constexpr float height = 56;
    // The lists and cloning turn orange while they are on.
    const auto mode = [&](const std::string& name, const std::string& english, const std::string& icon) {
        const auto button = Dress(row.Add<ModeButton>(name, palette::purple, palette::orange), height);
        // A ModeButton is made from its two faces alone, so its title is set here; SmallButton
        // passes the text along when it makes the button.
        SetLocalizedText(button->TitleText(), english);
        return button.Icon(Icon(icon), 24).Grow().MaxWidth(230);
    };
    portalsButton = mode("portalsButton", "warps", "warp").OnClick({editBoard, &EditBoard::OnPortalsButtonPressed});
    // A locked tool is still built and stored, just inactive, so the member is set whether or not
    // the feature is unlocked.
    portalsButton->SetActive(editorFeatures::IsUnlocked("portals"));
    shiftersButton = mode("shiftersButton", "zips", "zip").OnClick({editBoard, &EditBoard::OnShiftersButtonPressed});
    shiftersButton->SetActive(editorFeatures::IsUnlocked("shifters"));
    // This Grow comes after the one in the helper and replaces it, which gives cloning a larger
    // part of the row than its neighbours.
    cloneButton =
        mode("cloneButton", "clone", "copy").Grow(1.35f).OnClick({editBoard, &EditBoard::OnCloneButtonPressed});
    helpButton = SmallButton(row, "helpButton", "help", palette::navy, height)
                     .Icon(Icon("help"), 24)
                     .Grow(0.85f)
                     .MaxWidth(230)
                     .OnClick({this, &EditLevelUI::HelpButtonPressed});
}

void EditLevelUI::BuildExits(Ref<Widget> column) {
    auto row = Ui(column).Row(8);
    const auto exit = [&](const std::string& name, const std::string& english, const std::string& icon, Color face) {
        return SmallButton(row, name, english, face, 66).Icon(Icon(icon), 28).Grow();
    };
    // Discarding goes to this screen first, which owns the canvas that asks for confirmation;
    // trying out and saving go to the board at once.
    exit("discardButton", "discard", "trash", palette::red).OnClick({this, &EditLevelUI::DiscardButtonPressed});
    exit("tryoutButton", "try out", "play", palette::blue).OnClick({editBoard, &EditBoard::OnStartTryoutButtonPressed});
    exit("saveButton", "save", "save", palette::green).OnClick({editBoard, &EditBoard::SaveAndExit});
}

// The messages stand under the details, where they hide neither the board nor a control.
void EditLevelUI::BuildDetails() {
    auto column = Ui(detailsColumn);
    auto panel = column.Panel("detailsPanel").Grow().Pad(0, 12).Gap(2);
    detailsTitleText = panel.Stack().Pad(14, 0).Caption("detailsTitleText");
    detailsList = panel.List("detailsList").Grow();

    auto content = Ui(detailsList->Content()).Pad(13, 8).Align(anchor::top);
    // The hints and the four panels share one list. The four start hidden, so the hints are what
    // stands there before anything is selected.
    BuildDetailsInfo(content);
    configSpotUI = content.AddHidden<ConfigSpotUI>("configSpotPanel");
    configEmitterUI = content.AddHidden<ConfigEmitterUI>("configEmitterPanel");
    configPortalsUI = content.AddHidden<ConfigPortalsUI>("configPortalsPanel");
    configShiftersUI = content.AddHidden<ConfigShiftersUI>("configShiftersPanel");

    auto cloneGuide = column.AddHidden<Panel>("cloneGuidePanel", palette::card);
    // The rim has the orange that the clone button turns to while cloning is on, which ties the
    // guide to its button.
    cloneGuide->rimColor = palette::orange;
    cloneGuideText = cloneGuide.Text("cloneGuideText").FontSize(21).Wrap();
    cloneGuidePanel = cloneGuide;
    guideMessageUI = column.AddHidden<ValidationMessageUI>("guideMessagePanel");
    validationMessageUI = column.AddHidden<ValidationMessageUI>("validationMessagePanel", Color::Hex(0x7a2440));
}

void EditLevelUI::BuildDetailsInfo(Ref<Widget> parent) {
    auto info = Ui(parent).Column(12).Named("detailsInfoPanel");
    detailsInfoPanel = info;
    // Returns the picture rather than the row, so that a caller can still color it, as the last
    // hint does.
    const auto hint = [&](const std::string& sprite, const std::string& english) {
        auto row = info.Well().AsRow(14).Pad(14);
        const auto picture = row.Picture("hintImage", Sprite(sprite), 60);
        row.Paragraph("hintText", english).FontSize(20).Left().Grow();
        return picture;
    };
    hint("editor/spot", "click a spot on the board to choose what goes there");
    hint("editor/drop", "click a drop above the board to choose what falls from it");
    hint("icons/play", "try your level out as often as you like: it never costs a try").Tint(palette::sky);
}

} // namespace flonk
