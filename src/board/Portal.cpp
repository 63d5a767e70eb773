/*
 * Shows one end of a portal, pulses its picture and reports presses on it. Init on a "target" end
 * also makes the "source" partner, so one call builds the pair, and both ends hold the same two
 * cells. StartFgLerping and Tickle set a rate and a deadline, from which OnFixedStep works out the
 * colour.
 */
#include "board/Portal.h"

#include "board/Board.h"
#include "board/BoardEffects.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

constexpr Color origColor = Color::White();
constexpr Color lerpedColor = Color::Gray(0.5f);
constexpr float tickleDeltaTime = 2;

} // namespace

Portal::Portal() {
    fgSprite = Add<SpriteRenderer>("fgSprite", Sprite("board/portalTarget"), layers::emitters, 2);

    const Ref<TouchArea> touchArea = Add<TouchArea>("touchArea", Vec2{1, 1}, -1);
    touchArea->pressed.Add({this, [this](const PointerEvent& pointer) { press.Begin(pointer.world); }});
    touchArea->released.Add({this, [this](const PointerEvent& pointer) {
                                 // TakeStillPress, not TakeTap: a press of any length counts if
                                 // the pointer has stayed near its start.
                                 if (!GameManager::IsGamePaused() && press.TakeStillPress(pointer.world))
                                     onPressListeners.Notify(this);
                             }});
}

void Portal::Init(int sourceCol, int sourceRow, int targetCol, int targetRow, const std::string& flavor,
                  Ref<Board> owner) {
    source = {sourceCol, sourceRow};
    target = {targetCol, targetRow};
    board = std::move(owner);
    if (flavor.ends_with("source"))
        fgSprite->sprite = Sprite("board/portalSource");
    // The partner's own Init, called below with "source", ends here, so it makes no further
    // partner.
    if (flavor != "target")
        return;
    sourcePortal = board->Add<Portal>("portaltarget");
    sourcePortal->SetPosition(board->GetWorldXYFromCR(sourceCol, sourceRow - 1));
    sourcePortal->Init(sourceCol, sourceRow, targetCol, targetRow, "source", board);
}

// By now the spots around have been built.
void Portal::OnStart() {
    // Target {2, 3} puts a target end at {2, 4}; source {5, 0} puts a source end at {5, -1}, as
    // rows count upwards.
    const Cell ownCell = sourcePortal ? target + Cell{0, 1} : source + Cell{0, -1};
    if (board && IsOutOfPlay(*board, ownCell))
        AddItemMask(*this, "spriteMask");
}

void Portal::StartFgLerping(std::string_view lerpSpeed) {
    lerpRate = lerpSpeed == "fast" ? 6 : lerpSpeed == "slow" ? 1 : 2;
}

void Portal::StopFgLerping() {
    lerpRate = 0;
    fgSprite->color = origColor;
}

void Portal::Tickle() {
    // A running tickle is not extended: begun at 10 it ends at 12, whatever calls come in between.
    if (tickleTime > 0)
        return;
    tickleTime = Time::Now() + tickleDeltaTime;
    StartFgLerping("fast");
}

void Portal::OnFixedStep() {
    if (IsFgLerping())
        fgSprite->color = Lerp(origColor, lerpedColor, Pulse(lerpRate));
    if (tickleTime > 0 && Time::IsReached(tickleTime)) {
        tickleTime = 0;
        StopFgLerping();
    }
}

} // namespace flonk
