// Building a level: its place in the world, and the fixed parts of its cells.
#include "board/BoardPlayState.h"
#include "board/Emitter.h"
#include "board/IBoardProtocol.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "board/screens/BoardReadouts.h"
#include "board/setup/LevelBuilder.h"
#include "board/setup/LevelPreload.h"
#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "foundation/utils/Utils.h"

namespace flonk {
namespace {

// Added on both sides, so a board of 7 by 9 gets a panel of 7.28 by 9.28.
constexpr float panelMargin = 0.14f;

} // namespace

void Board::InitLevel() {
    const auto level = boardProtocol->GetLevelData();
    // Leaving here comes before anything is built: the grids are not resized, and the level is
    // marked as ending before the scene changes.
    if (!level || !LevelBuilder::HasPlayableSize(*level)) {
        Log("***Board.InitLevel has no level of a playable size, leaving");
        state->ending.endLevelInProgress = true;
        TransitionToHomeScene();
        return;
    }

    state->levelTry.levelStartTime = Time::Now();
    LevelBuilder(*this, *level).Build();
    BoardReadouts(*this).InitTimedEvents();
    BoardReadouts(*this).InitReadouts(*level);
    PreloadLevel(*level);
    if (IsPowerupPlaygroundLevel())
        ShowPowerupActivatePanel("every time you play this level you can try each powerup once for free!",
                                 Held([this] { HidePowerupActivatePanel(); }));

    // A level without goals or moves is over before it begins.
    RequestEndLevelCheck();
}

// These grids share one size and are replaced together, which drops their old contents. This has
// to run before CreateSpot, which writes into the spot grid by cell.
void Board::InitGrid(int cols, int rows) {
    state->grid.boardSpots = {cols, rows};
    state->grid.masterBoard = {cols, rows};
    state->cascade.masterMoveQueues = {cols, rows};
    state->cascade.lastCascadedItemMap = {cols, rows};
    state->cascade.masterItemDibsOnSpotMap = {cols, rows};
    state->match.matchSpots = {cols, rows};
}

void Board::InitBoardWorldOffset(bool forceReinit) {
    if (Utils::PreferAltLayout() && boardWorldPadding.y == 1)
        boardWorldPadding.x = 0.5f;

    // The board sits a little low, to leave room for the emitters.
    Camera& camera = Camera::Main();
    const Vec2 size(GetBoardCols(), GetBoardRows());
    // For a board of 7 by 9 the offset lies 3 left of the camera and 4.125 below it. The panel's
    // centre is 3 and 4 further on, so it ends up 0.125 below the middle of the view.
    boardWorldOffset = camera.WorldPosition() - (size - Vec2{1, 0.75f}) * 0.5f;

    // A repeated call replaces the panel instead of stacking a second one over it.
    if (state->grid.boardPanel)
        state->grid.boardPanel->Destroy();
    const auto panel = Add<SpriteRenderer>("boardPanel", Sprite("board/panel"), layers::boardPanel);
    panel->SetPosition(boardWorldOffset + (size - 1.0f) * 0.5f);
    panel->size = size + 2 * panelMargin;
    state->grid.boardPanel = panel;

    // A saved size of zero means that no fit has been made yet; later calls refit only when
    // forced.
    if (savedCameraOrthoSize == 0 || forceReinit)
        FitCamera();
}

// Every fit starts from the scene's own zoom, so that a second one gives the same view as the first.
void Board::FitCamera() {
    Camera& camera = Camera::Main();
    fittedScreenSize = Screen::Size();
    if (savedCameraOrthoSize == 0)
        savedCameraOrthoSize = camera.orthoSize;
    camera.orthoSize = savedCameraOrthoSize;
    // The view is widened by half of what is lacking. At a size of 5 with a gap of 10, 9 units are
    // available; a board of 7 by 9 with a padding of 1 each way needs 10, so the size becomes 5.5.
    // A board that needs less than is available brings the camera closer.
    const float available = std::min(2 * camera.orthoSize, 0.9f * BoardReadouts(*this).GetWorldGapBetweenSidePanels());
    const Vec2 needed = Vec2(GetBoardCols(), GetBoardRows()) + boardWorldPadding;
    boardCameraOrthoSize = camera.orthoSize + (std::max(needed.x, needed.y) - available) * 0.5f;
    // The reserved strip is counted twice because the view is centred and the bottom gives up as
    // much as the top. With 100 of 1000 reserved, a share of 0.8 is left, and a needed height of
    // 10 asks for a size of at least 6.25. A share of zero or less is ignored, as it cannot be
    // divided by.
    const float heightShare = 1 - 2 * reservedCanvasHeight / Screen::canvasHeight;
    if (reservedCanvasHeight > 0 && heightShare > 0)
        boardCameraOrthoSize = std::max(boardCameraOrthoSize, needed.y / (2 * heightShare));
    camera.orthoSize = boardCameraOrthoSize;
}

void Board::ReserveTopOfCanvas(float height) {
    if (height == reservedCanvasHeight)
        return;
    reservedCanvasHeight = height;
    // The new height is kept even when no fit follows, and counts at the next one. The exact
    // comparison works because a fit assigns this very value to the camera.
    if (savedCameraOrthoSize != 0 && Camera::Main().orthoSize == boardCameraOrthoSize)
        FitCamera();
}

// The camera is left alone once a minigame has taken it over.
void Board::FollowWindowSize() {
    if (Screen::Size() != fittedScreenSize && Camera::Main().orthoSize == boardCameraOrthoSize)
        FitCamera();
}

Ref<Spot> Board::CreateSpot(Cell cell, const std::string& flavor, const std::string& extra) {
    const Ref<Spot> spot = Add<Spot>(fmt::format("spot ({},{})", cell.col, cell.row));
    spot->SetPosition(GetWorldXYFromCR(cell));
    spot->Init(cell.col, cell.row, this, flavor, extra);
    state->grid.boardSpots[cell] = spot;
    return spot;
}

Ref<Emitter> Board::CreateEmitter(Cell spotCell, const EmitterSpec& spec) {
    const bool isSpawner = spec.flavor == "spawn";
    const Cell above = spotCell + Cell{0, 1};
    const Ref<Emitter> emitter = Add<Emitter>(isSpawner ? "spawnemitter" : "emitter");
    // A spawner sits on its cell, other emitters one above, yet both are initialised with the cell
    // above. The spot must already exist, since the emitter is attached to it.
    emitter->SetPosition(GetWorldXYFromCR(isSpawner ? spotCell : above));
    emitter->Init(above.col, above.row, this, spec);
    if (isSpawner)
        GetSpot(spotCell)->SetSpawnEmitter(emitter);
    else
        GetSpot(spotCell)->SetEmitter(emitter);
    return emitter;
}

Ref<Portal> Board::CreatePortal(const PortalSpec& spec) {
    const Ref<Portal> targetEnd = Add<Portal>("portalsource");
    targetEnd->SetPosition(GetWorldXYFromCR(spec.targetCol, spec.targetRow + 1));
    targetEnd->Init(spec.sourceCol, spec.sourceRow, spec.targetCol, spec.targetRow, "target", this);
    GetSpot(spec.targetCol, spec.targetRow)->SetTargetPortal(targetEnd);
    return targetEnd;
}

Board::Shifters Board::CreateShifters(const std::vector<ShifterSpec>& ring, const std::string& tileName) {
    Shifters tiles;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const Ref<Shifter> tile = Add<Shifter>(tileName);
        tile->SetPosition(GetWorldXYFromCR(ring[index].sourceCol, ring[index].sourceRow));
        // The last tile's successor is the first: in a ring of three, index 2 leads to 0. A ring
        // of one is its own successor.
        tile->Init(ring[index], ring[(index + 1) % ring.size()], this, false);
        tiles.push_back(tile);
    }
    return tiles;
}

} // namespace flonk
