/*
 * Moves an item's picture after its cell, which changes first, and runs the callbacks of each
 * move. Moves wait in itemMoves while one is under way; UpdateMovement advances the current one by
 * a fixed step, lets it arrive and starts the next unless that is on hold. FlushMoveQueue
 * completes all of them on the spot, callbacks included. Dibs on the cell are taken with it and
 * given up on the last arrival or on a flush. Rotating, shaking and exploding change the picture
 * only.
 */
#include "board/Board.h"
#include "board/BoardEffects.h"
#include "board/ItemMove.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/Drawable.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/Item.h"

namespace flonk {
namespace {

// Speeds are in cells, or degrees, a second.
constexpr float minMoveSpeed = 0.5f;
constexpr float maxMoveSpeed = 20;
constexpr float moveTolerance = 0.01f;
constexpr float nudgeFactor = 0.15f;
constexpr float baseRotateSpeed = 360;
constexpr float minRotateSpeed = 90;
constexpr float maxRotateSpeed = 720;
constexpr float shakeMoveSpeedFactor = 0.5f;
constexpr double staleMoveAge = 5;

// Measures each axis by itself, so a diagonal neighbour at (1, 1) is within a distance of 1.
bool IsWithin(Vec2 a, Vec2 b, float distance) {
    return std::abs(a.x - b.x) <= distance && std::abs(a.y - b.y) <= distance;
}

int RandomSign() {
    return Random::Int(0, 2) == 1 ? 1 : -1;
}

// Pictures on other layers stay where they are, so lifting twice or lowering what was never lifted
// changes nothing. Lifts are not counted: one clear undoes them all.
void MovePictures(const Node& node, const SortingLayer& from, const SortingLayer& to) {
    for (const Ref<Node>& child : node.ChildList()) {
        Drawable* picture = child->AsDrawable();
        if (picture && picture->GetSortingLayer().depth == from.depth)
            picture->SetSortingLayer(to);
        MovePictures(*child, from, to);
    }
}

} // namespace

float Item::GetSingleSpotMoveTime() {
    // A speed percent of 0.25 gives 0.6, and from 0.75 upwards the floor of 0.2 holds.
    return std::max(0.2f, (1 - GameManager::GetSpeedPercent()) * 0.8f);
}

void Item::MoveToSpot(int newCol, int newRow, Ref<Spot> newSpot, VoidDelegate done, bool suppressRegisterDibs) {
    MoveToSpot(newCol, newRow, std::move(newSpot), {}, std::move(done), suppressRegisterDibs);
}

void Item::MoveToSpot(int newCol, int newRow, Ref<Spot> newSpot, VoidDelegate preMoveCallback,
                      VoidDelegate postMoveCallback, bool suppressRegisterDibs) {
    // The flush must come before TakeCell, since it gives up dibs and would drop those on the new
    // cell.
    if (isDragging || board->IsTouchInProgress())
        FlushMoveQueue();
    TakeCell(newCol, newRow, std::move(newSpot), !suppressRegisterDibs);

    const Vec2 position = board->GetWorldXYFromCR(col, row);
    // A callback left over without a move also sends this one to the queue, because StartMove
    // would overwrite it and its caller would never hear.
    if (IsMoving() || moveToCallback)
        QueueMove(position, std::move(preMoveCallback), std::move(postMoveCallback), false);
    else
        StartMove(position, preMoveCallback, std::move(postMoveCallback));
}

std::shared_ptr<ItemMove> Item::QueueMoveToSpot(int newCol, int newRow, Ref<Spot> newSpot, VoidDelegate preMoveCallback,
                                                VoidDelegate postMoveCallback, bool hold) {
    // Queues even when the item is idle, so the move begins in a later UpdateMovement. The caller
    // gets the move itself and can release a hold through it.
    TakeCell(newCol, newRow, std::move(newSpot), true);
    return QueueMove(board->GetWorldXYFromCR(col, row), std::move(preMoveCallback), std::move(postMoveCallback), hold);
}

void Item::MoveToSpotImmediate(int newCol, int newRow) {
    // Callbacks of the flushed moves may move the item again, so the new cell is taken after them.
    FlushMoveQueue();
    TakeCell(newCol, newRow, board->GetSpot(newCol, newRow), false);
    JumpTo(board->GetWorldXYFromCR(col, row));
}

void Item::NudgeTowardSpot(int targetCol, int targetRow, VoidDelegate done) {
    FlushMoveQueue();
    // The cell stays as it is and only the picture shifts, by 0.15 of the way to the target cell.
    const Vec2 position =
        Lerp(board->GetWorldXYFromCR(col, row), board->GetWorldXYFromCR(targetCol, targetRow), nudgeFactor);
    QueueMove(position, {}, std::move(done), false);
}

void Item::UnNudgeFromSpot(VoidDelegate done) {
    FlushMoveQueue();
    QueueMove(board->GetWorldXYFromCR(col, row), {}, std::move(done), false);
}

void Item::TakeCell(int newCol, int newRow, Ref<Spot> newSpot, bool registerDibs) {
    // The old dibs are released by col and row, so this has to happen before they change.
    UnregisterDibsOnSpot();
    col = newCol;
    row = newRow;
    spot = std::move(newSpot);
    if (registerDibs)
        RegisterDibsOnSpot();
}

std::shared_ptr<ItemMove> Item::QueueMove(Vec2 position, VoidDelegate preMove, VoidDelegate postMove, bool hold) {
    const auto move = std::make_shared<ItemMove>();
    move->targetX = position.x;
    move->targetY = position.y;
    // This is the item's present spot, which is why TakeCell runs before a move to a new cell is
    // queued.
    move->spot = spot;
    move->preMoveCallback = std::move(preMove);
    move->postMoveCallback = std::move(postMove);
    move->hold = hold;
    itemMoves.push_back(move);
    return move;
}

// The queue must not be empty. The returned pointer keeps the move alive after it has left the
// queue.
std::shared_ptr<ItemMove> Item::TakeFirstMove() {
    const auto move = itemMoves.front();
    itemMoves.erase(itemMoves.begin());
    return move;
}

// The move is under way before its first callback runs, so that a flush from in there completes it too.
void Item::StartMove(Vec2 position, const VoidDelegate& preMove, VoidDelegate postMove) {
    target = position;
    SetMoveToCallback(std::move(postMove), false);
    SetSpecialSortingLayer();
    isMoving = true;
    preMove();
}

void Item::SetMoveToCallback(VoidDelegate callback, bool prevWasPreserved) {
    if (moveToCallback && !prevWasPreserved)
        Log("Item {} {} {} {} {} overwriting moveToCallback", id, flavor, color, col, row);
    moveToCallback = std::move(callback);
}

void Item::UpdateMovement() {
    // Suspension freezes the move under way as well as the queue, but FlushMoveQueue pays no heed
    // to it.
    if (suspendMoveQueue)
        return;
    if (isMoving && AdvanceTowardTarget())
        Arrive();

    // The arrival's callback may have started a move of its own.
    if (!isMoving && !itemMoves.empty() && !IsHolding())
        StartNextMove();
}

// Each axis takes a full step, so a diagonal slide keeps pace with a straight fall. True once there.
bool Item::AdvanceTowardTarget() {
    // At a game speed of 1, the default factor 0.5 gives 0.5 + 0.5 * 19.5 = 10.25 cells a second.
    const float moveSpeed = minMoveSpeed + GameManager::GetSpeed() * speedFactor * (maxMoveSpeed - minMoveSpeed);
    const float step = moveSpeed * Time::fixedStep;
    const Vec2 position{MoveTowards(Position().x, target.x, step), MoveTowards(Position().y, target.y, step)};
    const bool isThere = IsWithin(position, target, moveTolerance);
    SetPosition(isThere ? target : position);
    return isThere;
}

void Item::Arrive() {
    // Cleared before the callback, so that a move made from there starts directly instead of
    // queueing.
    isMoving = false;
    // With moves still waiting, the dibs belong to the cell at the end of the queue and must stay.
    if (itemMoves.empty())
        UnregisterDibsOnSpot();
    ClearSpecialSortingLayer();
    // Comes last, because a move started by the callback lifts the pictures and takes dibs anew,
    // which the steps above would undo.
    CallAndClearMoveToCallback();
}

void Item::StartNextMove() {
    // StartMove overwrites target, and the check below needs the stop just reached.
    const Vec2 previousTarget = target;
    const auto move = TakeFirstMove();
    StartMove({move->targetX, move->targetY}, std::exchange(move->preMoveCallback, {}),
              std::exchange(move->postMoveCallback, {}));

    // A fall through several cells does not stop at each.
    if (isMoving && IsWithin(target, previousTarget, 1 + moveTolerance))
        AdvanceTowardTarget();
}

void Item::FlushMoveQueue() {
    // Dibs can be held without any move, so they go even if there is nothing to flush.
    UnregisterDibsOnSpot();
    if (!IsMoving())
        return;

    // The callbacks may start or queue further moves, which complete as well.
    while (IsMoving()) {
        if (isMoving) {
            JumpTo(target);
            isMoving = false;
            CallAndClearMoveToCallback();
        } else if (IsHolding()) {
            Log("Item.FlushMoveQueue clearing move on hold for item {} {} at {}, {}", flavor, color, col, row);
            // The copied pointer keeps the move alive should it leave the queue while its hold is
            // being cleared.
            std::shared_ptr(itemMoves.front())->ClearHold();
        } else {
            StartNextMove();
        }
    }
    // Moves made by the callbacks may have taken dibs again.
    UnregisterDibsOnSpot();
    ClearSpecialSortingLayer();
}

void Item::JumpTo(Vec2 position) {
    // The target goes along, since StartNextMove measures the next hop from it.
    target = position;
    SetPosition(position);
    SkipInterpolation();
}

// Only the first move counts; a held one further back takes effect when it reaches the front.
bool Item::IsHolding() const {
    return !itemMoves.empty() && itemMoves.front()->hold;
}

bool Item::CanSetHoldCallback() const {
    return IsHolding() && !itemMoves.front()->holdCallback;
}

void Item::SetHoldCallback(VoidDelegate callback) {
    if (CanSetHoldCallback()) {
        itemMoves.front()->holdCallback = std::move(callback);
        return;
    }
    const char* reason = itemMoves.empty() ? "when no moves queued"
                         : IsHolding()     ? "for move that's already got a hold callback"
                                           : "for move that's not on hold";
    Log("***Item.SetHoldCallback called {}, short-circuiting", reason);
    // The refused callback runs at once, so its caller is not left waiting.
    callback();
}

void Item::MoveQueueSanityCheck() const {
    for (const auto& move : itemMoves)
        if (Time::HasPassed(move->timestamp, staleMoveAge))
            Log("Item.MoveQueueSanityCheck failed for item {} {} id {} at {}, {} timestamp age {:g}", flavor, color, id,
                col, row, Time::Now() - move->timestamp);
}

void Item::RegisterDibsOnSpot() {
    board->RegisterItemDibsOnSpot(this, col, row);
    dibsRegistered = true;
}

void Item::UnregisterDibsOnSpot() {
    // The flag makes a second release harmless, as in FlushMoveQueue, which releases both before
    // and after its loop.
    if (std::exchange(dibsRegistered, false))
        board->UnregisterItemDibsOnSpot(this, col, row);
}

bool Item::IsDibsTarget() const {
    // Asks about the cell, not about this item's own dibsRegistered.
    return board->AnyItemDibsOnSpot(col, row);
}

void Item::SetSpecialSortingLayer() {
    MovePictures(*this, layers::items, layers::zapCombineItems);
    MovePictures(*this, layers::itemOverlays, layers::zapCombineItemOverlays);
}

void Item::ClearSpecialSortingLayer() {
    MovePictures(*this, layers::zapCombineItems, layers::items);
    MovePictures(*this, layers::zapCombineItemOverlays, layers::itemOverlays);
}

void Item::SetIsRotating() {
    isRotating = true;
    SetSpecialSortingLayer();
}

void Item::ClearIsRotating() {
    isRotating = false;
    ClearSpecialSortingLayer();
}

void Item::UpdateRotation() {
    if (!isRotating)
        return;
    // A game speed of 0.1 would give 36 degrees a second and is raised to 90; 2.5 would give 900
    // and is cut to 720. Items from column 4 on turn the opposite way to those before it.
    const float rate = std::clamp(GameManager::GetSpeed() * baseRotateSpeed, minRotateSpeed, maxRotateSpeed);
    Rotate((col >= 4 ? rate : -rate) * Time::fixedStep);
}

void Item::UpdateShaking() {
    isMoving = true; // so that nobody drags or zaps it
    // Neither sign is ever 0, so the pull is towards a diagonal neighbour, chosen afresh at each
    // step, and the picture jitters.
    const Vec2 corner = board->GetWorldXYFromCR(GetCell() + Cell{RandomSign(), RandomSign()});
    SetPosition(MoveTowards(Position(), corner, shakeMoveSpeedFactor / GameManager::GetSpeed() * Time::fixedStep));

    const float scale = Random::Float(0.9f, 1.1f);
    SetScale(scale);
    // The top tenth of the scale's range, so the click sounds on some steps only.
    if (scale > 1.08f)
        board->PlaySoundItemClick();
}

void Item::SetIsExploding() {
    isExploding = true;
    // Picked once, so that every later step flies towards the same point.
    explodeTargetPos = PickExplodeTarget();
}

void Item::UpdateExploding() {
    // Otherwise UpdateMovement would pull the picture back towards target, for instance after
    // shaking has set the flag.
    isMoving = false;
    FlyTowardExplodeTarget(*this, explodeTargetPos);
}

} // namespace flonk
