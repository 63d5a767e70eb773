/*
 * Runs one cell of the board: its kind, its pictures, the marks and pulses on it, and the pointer
 * events that it passes to listeners. SetKind sorts the flavour text into a kind and makes a
 * SpotGrill when one is first needed; the grill calls then go to that node. SetBGColor,
 * SetIsShaking and SetIsExploding store what is to be shown and switch stepping on, and
 * OnFixedStep carries it out and switches stepping off when nothing is left to do. Init must come
 * before anything that asks the board.
 */
#include "board/Spot.h"

#include "board/Board.h"
#include "board/BoardEffects.h"
#include "board/Emitter.h"
#include "board/SpotGrill.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/Item.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

constexpr Color baseSpawnColor = Color::Gray(0.7f);
constexpr Color pulseSpawnColor = Color::White();
constexpr float fastPulseRate = 4;

// Items, emitters and portals all take the pointer before the spot beneath them.
constexpr int touchOrder = -2;

// A pulsing spot rises above its resting neighbours, while the zapped mark and the spawn marker
// stay above both.
enum SortingOrder { restOrder = 0, pulsingOrder = 100, markOrder, spawnOrder };

// Empty text gives nothing silently, and unreadable text gives nothing with a log line that names
// the reader. Each caller chooses its own fallback.
std::optional<SpotExtraSpec> ReadSettings(const std::string& extra, std::string_view reader) {
    SpotExtraSpec settings;
    std::string error;
    if (extra.empty())
        return {};
    if (FromJson(extra, settings, error))
        return settings;
    Log("{} FromJson threw exception: {}", reader, error);
    return {};
}

Color OpponentMarkColor() {
    const std::string& skill = GameManager::GetZapbotSkillLevel();
    if (skill == "easy")
        return {0.48f, 0.46f, 0};
    // Any skill other than "easy" and "medium" gets the last colour.
    return skill == "medium" ? Color{0.49f, 0.28f, 0.1f} : Color{0.5f, 0.17f, 0.24f};
}

} // namespace

void SpotExtraSpec::Fields(FieldVisitor& field) {
    field("grillStageCount", grillStageCount);
    field("grillToggleInitCascade", grillToggleInitCascade);
}

Spot::Spot() {
    spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite(), layers::spots, restOrder);
    spriteRenderer->color = restColor;
    overlaySpriteRenderer = Add<SpriteRenderer>("overlaySpriteRenderer", Sprite(), layers::spots, markOrder);
    spawnSpriteRenderer = Add<SpriteRenderer>("spawnSpriteRenderer", Sprite(), layers::spots, spawnOrder);
    animSpriteRenderer = Add<SpriteRenderer>("animSpriteRenderer", Sprite("board/hint"), layers::shifters, 1);
    animSpriteRenderer->enabled = false;

    const Ref<TouchArea> touchArea = Add<TouchArea>("touchArea", Vec2{1, 1}, touchOrder);
    touchArea->pressed.Add({this, &Spot::OnPointerDown});
    touchArea->dragged.Add({this, &Spot::OnDrag});
    touchArea->released.Add({this, &Spot::OnPointerUp});
    // A spot at rest needs no fixed steps, so whatever starts an effect has to switch them on.
    SetStepping(false);
}

void Spot::Init(int col, int row, Ref<Board> owner, const std::string& initFlavor, const std::string& extra) {
    cell = {col, row};
    board = std::move(owner);
    id = board->GetNextId();
    // Makes a chequered board: {2, 2} has an even sum and is opaque, {2, 3} has an odd one and
    // gets 0.72.
    spriteRenderer->SetOpacity((col + row) % 2 == 0 ? 1 : 0.72f);
    SetFlavor(initFlavor, extra);
}

void Spot::SetKind(const std::string& newFlavor) {
    flavor = newFlavor;
    // A flavour not named here, such as "spawn", makes a plain spot.
    kind = flavor == "blocker"                ? Kind::Blocker
           : flavor == "passthru"             ? Kind::Passthru
           : flavor == "emitter"              ? Kind::EmitterMark
           : SpotGrill::IsGrillFlavor(flavor) ? Kind::Grill
                                              : Kind::Plain;
    // The grill node is made once and then only hidden or shown, so it keeps its state while the
    // spot has another flavour.
    if (IsGrill() && !grill)
        grill = Add<SpotGrill>("grill", this);
    if (grill)
        grill->SetActive(IsGrill());
}

void Spot::SetFlavor(const std::string& newFlavor, const std::string& extra, unsigned newGrillId) {
    SetKind(newFlavor);
    spriteRenderer->sprite = Sprite(IsBlocker() ? "board/blocker" : IsPassthru() ? "board/passthru" : "board/normal");
    if (!IsGrill())
        return;
    grill->Adopt(newGrillId);
    // With empty or unreadable text no settings are applied, and the grill stays as Adopt left it.
    if (const auto settings = ReadSettings(extra, "Spot.Init extraSpec"))
        grill->ApplySettings(*settings);
}

// Always yields a usable record: when there is nothing to read, one with the default stage count.
SpotExtraSpec Spot::ParseExtraSpec(const std::string& extra) {
    return ReadSettings(extra, "Spot.ParseExtraSpec").value_or(SpotExtraSpec{defaultGrillStageCount});
}

void Spot::UpdateExtra(const SpotExtraSpec& extraSpec) {
    if (IsGrill())
        grill->ApplySettings(extraSpec);
}

std::string Spot::GetExtra() const {
    return IsGrill() ? ToJson(grill->GetSettings()) : "";
}

void Spot::SetEditConfig(const std::string& spotFlavor, const std::string& spotExtra,
                         const std::string& emitterConfigFlavor) {
    if (!board->IsEditModeActive() && !board->IsTryoutModeActive()) {
        Log("Spot.SetEditFlavor only valid on EditBoard, ignored");
        return;
    }
    SetKind(spotFlavor);
    const bool isCustom = emitterConfigFlavor == "custom";
    const Color emitterColor = isCustom ? Emitter::customColor : Emitter::standardColor;
    // The speed "none" paints the emitter's colour without a pulse. A cell without an emitter goes
    // back to the resting colour.
    SetBGColor(emitterConfigFlavor.empty() ? restColor : emitterColor, "none");
    spriteRenderer->sprite = Sprite(IsBlocker()    ? "board/editBlocker"
                                    : IsPassthru() ? "board/editPassthru"
                                    : IsHole()     ? "board/editEmitter"
                                                   : "board/normal");
    ShowSpawnMarker(flavor == "spawn", isCustom);
    if (!IsGrill())
        return;
    // Adopting its own id again lets the grill keep it through the edit.
    grill->Adopt(grill->GetId());
    // Used when the text is empty or unreadable; only a swivel grill starts with "cascade".
    const SpotExtraSpec defaults{defaultGrillStageCount, grill->IsSwivel() ? "cascade" : ""};
    grill->ApplySettings(ReadSettings(spotExtra, "Spot.SetEditConfig extraSpec").value_or(defaults));
}

void Spot::ClearItem(unsigned requiredItemId) {
    // An id of 0 clears whatever item is there. Any other id must match, so a late request cannot
    // remove a newer item: with item 12 on the spot, a request for 9 is logged and refused.
    if (requiredItemId != 0 && item && item->id != requiredItemId)
        Log("Spot.ClearItem id mismatch spot has {} request was for {} -- request denied", item->id, requiredItemId);
    else
        item = nullptr;
}

void Spot::SetSpawnEmitter(Ref<Emitter> newSpawnEmitter) {
    spawnEmitter = std::move(newSpawnEmitter);
    ShowSpawnMarker(HasSpawnEmitter(), spawnEmitter && spawnEmitter->IsCustom());
}

void Spot::ShowSpawnMarker(bool shown, bool isCustom) {
    spawnSpriteRenderer->sprite = shown ? Sprite(isCustom ? "board/spawnCustom" : "board/spawnStandard") : Sprite();
    spawnSpriteRenderer->color = baseSpawnColor;
}

void Spot::SetIsSpawning() {
    isSpawning = true;
    spawnSpriteRenderer->color = pulseSpawnColor;
}

void Spot::ClearIsSpawning() {
    isSpawning = false;
    spawnSpriteRenderer->color = baseSpawnColor;
}

// 0 if the spot has never been a grill. After a change to another flavour the hidden grill still
// answers here, unlike in GetGrillRemStages.
unsigned Spot::GetGrillId() const {
    return grill ? grill->GetId() : 0;
}

int Spot::GetGrillStage() const {
    return grill ? grill->GetStage() : maxValidGrillStageCount - defaultGrillStageCount;
}

int Spot::GetGrillRemStages() const {
    // -1 means no grill, as 0 is the count of a grill that is used up.
    return IsGrill() ? grill->GetRemainingStages() : -1;
}

std::string Spot::GetGrillToggleInitCascade() const {
    return grill ? grill->GetToggleInitCascade() : "";
}

// Only for a spot that has a grill node, which is used here without a test. A grill with no stages
// left does not count as closed, even if it is not open.
bool Spot::IsGrillClosed() const {
    return !grill->IsOpen() && grill->GetRemainingStages() > 0;
}

// The callback is passed on to a grill and called at once on any other spot, so callers need not
// ask for the kind first. Caboose follows the same rule.
void Spot::OnItemZap(VoidDelegate doneCallback) {
    if (IsGrill())
        grill->Wear(std::move(doneCallback));
    else
        doneCallback();
}

bool Spot::IsCaboosable() const {
    return IsGrill() && grill->IsSwivel();
}

void Spot::Caboose(VoidDelegate doneCallback) {
    if (IsCaboosable())
        grill->Turn(std::move(doneCallback));
    else
        doneCallback();
}

void Spot::LendItemAdornSprite(Ref<Item> rider) {
    if (IsGrill())
        grill->LendPictureTo(*rider);
}

void Spot::SetIsBusy() {
    // Busy is a flag, not a count: a second set is logged, and a single clear still ends it.
    if (std::exchange(isBusy, true))
        Log("Spot.SetIsBusy called when already set for spot {}, {}", cell.col, cell.row);
}

void Spot::ClearIsBusy() {
    if (!std::exchange(isBusy, false))
        Log("Spot.ClearIsBusy called when already clear for spot {}, {}", cell.col, cell.row);
}

void Spot::ClearIsPreZapping() {
    // Pre-zaps are counted, so overlapping ones each need their own clear. The count stops at
    // zero.
    if (preZapCount > 0)
        --preZapCount;
    else
        Log("Spot.ClearIsPreZapping called when already clear for spot {}, {}", cell.col, cell.row);
}

// The two zapped marks share one overlay and exclude each other, so the later call wins.
void Spot::SetIsZapped() {
    isZapped = true;
    isOppZapped = false;
    ShowZappedMark("board/zapped", Color::White());
}

void Spot::SetIsOppZapped() {
    isZapped = false;
    isOppZapped = true;
    ShowZappedMark("board/oppZapped", OpponentMarkColor());
}

void Spot::ShowZappedMark(std::string_view spriteName, Color tint) {
    overlaySpriteRenderer->sprite = Sprite(spriteName);
    overlaySpriteRenderer->color = tint;
}

void Spot::SetBGColor(Color newColor, std::string_view animSpeed) {
    // A still colour goes to the renderer alone. bgColor, from which UpdatePulse blends, returns
    // to the resting colour, and the spot drops back among its neighbours.
    if (animSpeed == "none" || newColor == restColor) {
        bgColor = restColor;
        spriteRenderer->color = newColor;
        spriteRenderer->SetSortingOrder(restOrder);
        animSpriteRenderer->enabled = false;
        return;
    }
    bgColor = newColor;
    // Any speed other than "fast" and "slow" gives the middle rate.
    pulseRate = animSpeed == "fast" ? fastPulseRate : animSpeed == "slow" ? 1 : 1.5f;
    spriteRenderer->SetSortingOrder(pulsingOrder);
    SetStepping(true);
}

void Spot::UpdatePulse() {
    const float phase = Pulse(pulseRate);
    spriteRenderer->color = Lerp(bgColor, restColor, phase);
    // The hint picture goes only with a white pulse that is not fast.
    animSpriteRenderer->enabled = bgColor == Color::White() && pulseRate != fastPulseRate;
    animSpriteRenderer->color = Lerp(Color::White(), restColor, phase);
}

void Spot::SetIsShaking() {
    isShaking = true;
    SetStepping(true);
}

void Spot::SetIsExploding() {
    // Chosen once, so that every later step flies toward the same point.
    explodeTargetPos = PickExplodeTarget();
    SetStepping(true);
}

void Spot::OnFixedStep() {
    // Returns before stepping is decided anew, so a paused effect goes on after the pause.
    if (GameManager::IsGamePaused())
        return;
    if (IsPulsing())
        UpdatePulse();
    // Draws a new colour at each step. It comes after UpdatePulse, so the colour is first blended
    // in the step that follows.
    if (isShaking)
        SetBGColor(Board::GetColorClassFromString(board->GetRandomItemColor()), "fast");
    if (explodeTargetPos)
        FlyTowardExplodeTarget(*this, *explodeTargetPos);
    SetStepping(IsPulsing() || isShaking || explodeTargetPos);
}

void Spot::OnPointerDown(const PointerEvent& pointer) {
    if (GameManager::IsGamePaused())
        return;
    press.Begin(pointer.world);
    onStartPressListeners.Notify(this);
}

void Spot::OnDrag(const PointerEvent& pointer) {
    if (GameManager::IsGamePaused())
        return;
    // The listeners are checked first because TakeLongPress ends the press. Without that check, a
    // hold that nobody listens for would use it up, and a later drag would go unnoticed.
    if (!onLongPressListeners.IsEmpty() && press.TakeLongPress(pointer.world))
        onLongPressListeners.Notify(this);
    // IsDrag does not end the press, so listeners hear of each further move while the pointer is
    // at least 0.35 away from its start in x or y.
    if (press.IsDrag(pointer.world))
        onDragListeners.Notify(this);
}

void Spot::OnPointerUp(const PointerEvent& pointer) {
    if (GameManager::IsGamePaused())
        return;
    // Sent for every release, also after a drag or a long press, and before the tap. A tap needs a
    // press still pending, shorter than 0.5 seconds and close to its start.
    onEndPressListeners.Notify(this);
    if (press.TakeTap(pointer.world))
        onPressListeners.Notify(this);
}

} // namespace flonk
