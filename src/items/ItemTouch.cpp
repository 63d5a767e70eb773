/*
 * Turns pointer events on an item into a tap or a drag toward one of four sides. A press on an
 * item that cannot be dragged taps it at once; otherwise it records where the touch began, and
 * later drag events are measured from there. The board hears of a drag only when its direction
 * changes, and once more at release. While ignoreMouseDragUp is true, drags and releases do
 * nothing here.
 */
#include "board/Board.h"
#include "board/Spot.h"
#include "engine/ui/Input.h"
#include "hub/GameManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr float dragThreshhold = 0.35f; // in cells
constexpr std::string_view home = "home";

// The longer axis wins, and a tie goes to the horizontal one. An offset of (0.2, -0.6) gives
// "down", (0.5, 0.5) gives "right", and (0.3, 0.3) stays "home", since neither part reaches 0.35.
std::string_view DragTargetOf(Vec2 offset) {
    const float across = std::abs(offset.x);
    const float along = std::abs(offset.y);
    if (std::max(across, along) < dragThreshhold)
        return home;
    if (across >= along)
        return offset.x < 0 ? "left" : "right";
    return offset.y < 0 ? "down" : "up";
}

} // namespace

void Item::OnPointerDown(const PointerEvent& pointer) {
    if (isDragging)
        return;
    if (isLocked && spot)
        return spot->OnPointerDown(pointer);

    // Set before the checks, so that a press that is refused or becomes a tap has no drag or
    // release after it.
    ignoreMouseDragUp = true;
    if (!BoardAcceptsTouch())
        return;
    if (!IsDraggable()) {
        Tap();
        return board->TapSpot(spot);
    }

    ignoreMouseDragUp = false;
    beginTouchPos = pointer.world;
    beginTouchCell = GetCell();
    lastDragTarget = home;
}

// A powerup that is waiting for its target takes the touch for itself.
bool Item::BoardAcceptsTouch() {
    if (GameManager::IsGamePaused() || board->IsLevelTryOver() || board->IsTouchInProgress())
        return false;
    // OverrideItemClick stands last, so it is asked only when the board is neither matching nor
    // shifting.
    if (board->IsMatching() || board->IsShifting() || board->OverrideItemClick(this))
        return false;
    return !board->IsVersusOpponentTurn() && !board->IsWaitingForVersusTurnChange();
}

void Item::OnDrag(const PointerEvent& pointer) {
    if (isLocked && spot)
        return spot->OnDrag(pointer);
    if (ignoreMouseDragUp)
        return;
    isDragging = true;
    Drag(pointer.world - beginTouchPos);
}

void Item::Drag(Vec2 offset) {
    const std::string_view dragTarget = DragTargetOf(offset);
    // Returning before the new target is stored lets the same direction be tried again once the
    // game resumes.
    if (GameManager::IsGamePaused() || !IsDraggable() || dragTarget == lastDragTarget)
        return;

    // The exchange stores the new target and tests the old one. Going from "right" to "up"
    // therefore first sends the item home, then tries "up".
    if (std::exchange(lastDragTarget, dragTarget) != home) {
        FlushMoveQueue();
        board->ItemDragHome();
    }

    // An item that has fallen since it was pressed must not move the one that took its cell.
    if (dragTarget == home || board->GetSpotItem(beginTouchCell) != this)
        return;
    FlushMoveQueue();
    board->ItemDragTentative(beginTouchCell.col, beginTouchCell.row, std::string(dragTarget), this);
}

void Item::OnPointerUp(const PointerEvent& pointer) {
    if (isLocked && spot)
        return spot->OnPointerUp(pointer);
    if (ignoreMouseDragUp)
        return;
    ForgetTouch();
    board->ItemDragRelease(this);
}

void Item::ForgetTouch() {
    ignoreMouseDragUp = true;
    isDragging = false;
}

} // namespace flonk
