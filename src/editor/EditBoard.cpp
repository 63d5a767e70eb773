/*
 * Runs the level editor's board: it builds the level once the screen is laid out, then picks each
 * frame between editing and play. Editing fits the camera and handles presses outside the board,
 * while a tryout hands the frame to the plain board. Changes of settings go straight into the
 * working copy in EditState, but a change of shape writes back, tears down, resizes and builds
 * anew, in that order.
 */
#include "editor/EditBoard.h"

#include "board/BoardAudio.h"
#include "editor/board/CellFrame.h"
#include "editor/board/EditBoardProtocol.h"
#include "editor/board/EditState.h"
#include "editor/screen/EditLevelUI.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "hub/themes/ItemThemeManager.h"
#include "screens/common/ValidationMessageUI.h"
#include "screens/level/ReadoutUI.h"
#include "server/SillyNamer.h"

namespace flonk {
namespace {

// In cells: room for the drops above the board, and for the warps below it.
constexpr Vec2 editPadding{0.5f, 1.8f};

} // namespace

// The level is made here so that the delegated constructor can give the same object to both the
// protocol and EditState.
EditBoard::EditBoard() : EditBoard(std::make_shared<LevelData>()) {}

EditBoard::EditBoard(std::shared_ptr<LevelData> level)
    : Board(std::make_unique<EditBoardProtocol>(level)), edit(std::make_unique<EditState>(level)) {
    shuffleFailMessage = "no valid moves left!";
    audio->SetSongs({"Tinker-Time-by-flOnk", "Slow-Orbit-by-flOnk", "Lantern-Walk-by-flOnk"});

    edit->selection.selectFrame = AddHidden<CellFrame>("selectFrame", CellFrame::Use::Selection);
    edit->selection.hiliteFrame = AddHidden<CellFrame>("hiliteFrame", CellFrame::Use::Highlight);
    editUI = Add<EditLevelUI>("editLevelCanvas", this);
    AddHidden<ReadoutUI>("readoutCanvas", this, ReadoutUI::Use::Tryout)
        ->doneButtonListeners.Add({this, &EditBoard::OnEndTryoutButtonPressed});
}

// Defined here because the unique_ptr needs the full EditState to delete it, and the header only
// declares that type.
EditBoard::~EditBoard() = default;

void EditBoard::OnFrame() {
    if (!inited && IsLaidOut()) {
        inited = true;
        InitLevel();
    }
    // Until there is an initial level, there is nothing to fit the camera to or to play.
    if (!edit->initLevelData)
        return;
    if (IsTryoutModeActive()) {
        Board::OnFrame();
    } else {
        FitCameraToScreen();
        HandleOutsidePress();
    }
}

// The readouts double as the mode flag: showing or hiding them switches the mode.
bool EditBoard::IsTryoutModeActive() const {
    return GetReadoutUI()->IsActive();
}

// While editing, a random item stays what it is.
const ObjectTemplate* EditBoard::GetItemTemplate(const std::string& itemFlavor, std::string& itemColor,
                                                 const Colors& availColors) const {
    // Goes by flavor alone and leaves itemColor as it was passed in.
    if (IsEditModeActive())
        return GameManager::GetItemThemeManager().GetActiveThemeItemTemplate(itemFlavor);
    return Board::GetItemTemplate(itemFlavor, itemColor, availColors);
}

// The next level is built around the camera, which the editor's screen has pushed aside.
void EditBoard::DestroyLevel() {
    TearDownLevel();
    edit->layout = {};
    edit->selection.hiliteFrame->SetActive(false);
    Camera::Main().SetPosition({});
}

void EditBoard::FitCameraToScreen() {
    const Rect area = editUI->GetBoardArea();
    const Vec2 size(GetBoardCols(), GetBoardRows());
    const Vec2 room = area.Size() / (size + editPadding);
    const float cellSize = std::max(1.0f, std::min(room.x, room.y));

    Camera& camera = Camera::Main();
    camera.orthoSize = Screen::canvasHeight / 2 / cellSize;
    // The middle of 8 columns lies 3.5 cells from the first one's centre. An area centred at x =
    // 160, with cells of 80, then moves the camera 2 cells left, so the board appears that much
    // further right.
    camera.SetPosition(GetWorldXYFromCR(0, 0) + (size - 1.0f) / 2.0f - area.Center() / cellSize);
}

// The half shifts from cell centres to cell edges. Rounding down, where a cast would go towards
// zero, puts -0.3 in column -1 and not in column 0. With rowsAbove at 1, row 8 above an 8-row
// board is accepted too, so a caller that passes it must expect a cell off the board.
std::optional<Cell> EditBoard::GetCellAt(Vec2 world, int rowsAbove) const {
    const Vec2 place = world - GetWorldXYFromCR(0, 0) + 0.5f;
    const Cell cell{static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y))};
    if (IsOnBoard(cell) || IsOnBoard(cell - Cell{0, rowsAbove}))
        return cell;
    return {};
}

const LevelData& EditBoard::GetEditLevelData() const {
    return *edit->editLevelData;
}

const GoalMenu& EditBoard::GetGoalMenu() const {
    return edit->goalMenu;
}

void EditBoard::OnLevelShapeChange(int cols, int rows) {
    PlaySoundItemClick();
    ClearSelection();
    // Must precede the teardown and the resize, so that what was configured since the last
    // write-back is carried into the new shape.
    UpdateEditLevelData();
    DestroyLevel();

    // The resizer is told only which columns have a remembered top drop, not how each is
    // configured.
    std::set<int> rememberedDropCols;
    for (const auto& [col, config] : edit->memory.topEmitterConfigMap)
        rememberedDropCols.insert(col);
    edit->resizer.Resize(cols, rows, rememberedDropCols);
    InitLevel();
}

void EditBoard::OnLevelMovesChange(int moves) {
    PlaySoundItemClick();
    edit->editLevelData->initMoveCount = moves;
}

void EditBoard::OnPrecreateItemsToggle(bool precreateItems) {
    PlaySoundItemClick();
    edit->editLevelData->precreateItems = precreateItems;
}

// The goals of one mode seldom suit the other.
void EditBoard::IncGameModeIndex() {
    PlaySoundItemClick();
    LevelData& level = *edit->editLevelData;
    level.gameMode = level.IsVersus() ? "" : "versus";
    OnGameModeChange();
}

void EditBoard::OnGameModeChange() {
    LevelData& level = *edit->editLevelData;
    // Leaves a fresh, empty set of goals in place rather than none at all, and the screen is then
    // refilled from it.
    level.levelGoalSpecs.emplace();
    editUI->ShowGameModeAndGoals(level);
}

void EditBoard::RandomLevelNameButtonPressed() {
    edit->editLevelData->title = SillyNamer::GetComboName();
    editUI->SetLevelName(edit->editLevelData->title);
}

void EditBoard::ShowValidationErrorMessage(const std::string& message) {
    editUI->validationMessageUI->Show(message, true);
}

void EditBoard::HideValidationErrorMessage() {
    editUI->validationMessageUI->Hide();
}

void EditBoard::ShowGuideMessage(const std::string& message, VoidDelegate cancelCallback) {
    editUI->guideMessageUI->Show(message, false, std::move(cancelCallback));
}

void EditBoard::HideGuideMessage() {
    editUI->guideMessageUI->Hide();
}

} // namespace flonk
