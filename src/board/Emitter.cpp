/*
 * Decides which item an emitter gives next, and handles its touch input, its tint and its part in
 * the board's break-up. Init must come first, as it stores the board and the level's records and
 * derives the colour list that Emit draws from. Emit tries a due special item, then the injector,
 * then a plain symbol; the special items depend on the emitter's clock and on counts that it asks
 * the board for. In the break-up, flags set from outside are acted on at each fixed step.
 */
#include "board/Emitter.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardEffects.h"
#include "engine/base/Random.h"
#include "engine/data/Text.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/KindTraits.h"

namespace flonk {
namespace {

constexpr Color disabledColor = Color::Gray(0.3f);
constexpr float shakeMoveSpeedFactor = 0.5f;

bool IsRandomItem(const EmitItemSpec& spec) {
    return spec.flavor == "randomitem";
}

const std::string& KindOf(const EmitItemSpec& spec) {
    return IsRandomItem(spec) ? spec.color : spec.flavor;
}

// The drops' cap counts every kind that registers as a zap item.
bool GivesZapItem(const EmitItemSpec& spec) {
    return TraitsOf(KindOf(spec)).isZapItem;
}

// Records that agree in flavor and color share one timer, even when their extra differs.
std::string IntervalKey(const EmitItemSpec& spec) {
    return spec.flavor + "." + spec.color;
}

int RandomSign() {
    return Random::Int(0, 2) == 1 ? 1 : -1;
}

} // namespace

Emitter::Emitter() {
    drawing = Add("drawing");
    drawing->Add<SpriteRenderer>("bgSprite", Sprite("board/emitterBack"), layers::emitters, 0);
    fgSprite = drawing->Add<SpriteRenderer>("fgSprite", Sprite("board/emitterFront"), layers::emitters, 1);
    touchArea = Add<TouchArea>("touchArea", Vec2{1, 1}, -1);
    ListenToPointer();
}

void Emitter::ListenToPointer() {
    touchArea->pressed.Add({this, [this](const PointerEvent& pointer) {
                                if (!GameManager::IsGamePaused())
                                    press.Begin(pointer.world);
                            }});
    touchArea->dragged.Add({this, [this](const PointerEvent& pointer) {
                                const bool isWanted = !GameManager::IsGamePaused() && !onLongPressListeners.IsEmpty();
                                // TakeLongPress is reached only when someone listens and the game
                                // is not paused; otherwise the press is left untaken for the
                                // release.
                                if (isWanted && press.TakeLongPress(pointer.world))
                                    onLongPressListeners.Notify(this);
                            }});
    touchArea->released.Add({this, [this](const PointerEvent& pointer) {
                                 if (!GameManager::IsGamePaused() && press.TakeTap(pointer.world))
                                     onPressListeners.Notify(this);
                             }});
}

void Emitter::Init(int col, int row, Ref<Board> owner, const EmitterSpec& spec) {
    cell = {col, row};
    board = std::move(owner);
    flavor = spec.flavor;
    color = spec.color;
    emitItemSpecList = spec.emitItemSpecs;
    InitItemColors();
    drawing->SetActive(!IsSpawner());
    UpdateColor();
}

// By now the spots above have been built.
void Emitter::OnStart() {
    if (IsOutOfPlay(*board, cell))
        AddItemMask(*drawing, "spriteMask");
}

void Emitter::InitItemColors() {
    itemColors.clear();
    if (IsSpawner() && color == "none")
        return;

    std::vector<std::string> allowed;
    for (const std::string& name : Text::Split(color, '.'))
        allowed.push_back(board->GetColorScrambleMapping(name));
    // The result keeps the level's order and holds only colours that the level uses: without
    // scrambling, a filter of red.blue on a level with blue and green leaves blue. A filter that
    // matches nothing falls back to all the level's colours.
    for (const std::string& levelColor : board->GetItemColors())
        if (std::ranges::count(allowed, levelColor) > 0)
            itemColors.push_back(levelColor);
    if (itemColors.empty())
        itemColors = board->GetItemColors();
}

std::optional<EmitResult> Emitter::Emit(std::optional<Cell> landing) {
    // The clock moves before anything is chosen, since records are timed by it. A spawn emitter
    // takes the move count, so two calls in one move see the same time.
    emitCount = IsSpawner() ? board->GetUsedMoveCount() : emitCount + 1;
    if (auto special = EmitSpecialItem())
        return special;
    if (auto injected = emitInjector ? emitInjector->Emit() : std::nullopt)
        return injected;
    // The case of a spawn emitter with the color none, which gives special or injected items only.
    if (itemColors.empty())
        return {};
    if (landing && !board->MayDropZapItem())
        return EmitResult{"symbol", Random::Pick(QuietColorsAt(*landing))};
    return EmitResult{"symbol", Random::Pick(itemColors)};
}

// A long run of waves is also fed by the zap items that its matches make. Once the drops have given their share, they
// give colours that make no match where they land, as the board's first filling does, so that the run dies down.
std::vector<std::string> Emitter::QuietColorsAt(Cell landing) const {
    std::vector<std::string> quiet = board->GetPrefillSpotAvailColors(landing.col, landing.row, true);
    std::erase_if(quiet, [this](const std::string& color) { return std::ranges::count(itemColors, color) == 0; });
    return quiet.empty() ? itemColors : quiet;
}

// New zap items would keep the closing fireworks going for ever once the try is over, and, from a drop, a long run of
// waves that they set off among themselves.
std::optional<EmitResult> Emitter::EmitSpecialItem() {
    const bool mayGiveZapItems = !board->IsLevelTryOver() && (IsSpawner() || board->MayDropZapItem());
    std::vector<const EmitItemSpec*> candidates;
    for (const EmitItemSpec& spec : emitItemSpecList)
        if (mayGiveZapItems || !GivesZapItem(spec))
            candidates.push_back(&spec);

    // Several records may be due at once and only the first found is given, so the shuffle keeps
    // list order from deciding.
    Random::Shuffle(candidates);
    for (const EmitItemSpec* spec : candidates) {
        if (IsDue(*spec)) {
            emitIntervalMap[IntervalKey(*spec)] = emitCount;
            if (!IsSpawner() && GivesZapItem(*spec))
                board->CountDroppedZapItem();
            return EmitResult{spec->flavor, board->GetColorScrambleMapping(spec->color), spec->extra};
        }
    }
    return {};
}

// A limit of 0 is no limit.
bool Emitter::IsDue(const EmitItemSpec& spec) {
    // A randomitem's color names its kind, so it cannot also narrow the count.
    const std::string censusColor = IsRandomItem(spec) ? "" : board->GetColorScrambleMapping(spec.color);
    const unsigned total = board->GetItemTotalCount(KindOf(spec), censusColor);
    const unsigned onBoard = board->GetItemBoardCount(KindOf(spec), censusColor);
    if ((spec.maxTotal != 0 && total >= spec.maxTotal) || (spec.maxOnBoard != 0 && onBoard >= spec.maxOnBoard))
        return false;

    // The caps above beat everything below. With a last turn at 20, a minEmitInterval of 3, a
    // maxEmitInterval of 8 and a rate of 10, count 22 gives nothing, 23 to 27 need a draw of at
    // most 0.1, and 28 is due for certain. Too few on the board makes it due at any count. A
    // record with no turn yet counts from 0.
    const unsigned gap = emitCount - emitIntervalMap[IntervalKey(spec)];
    if ((spec.maxEmitInterval != 0 && gap >= spec.maxEmitInterval) || onBoard < spec.minOnBoard)
        return true;
    return gap >= spec.minEmitInterval && Random::Float() <= spec.rate / 100.0f;
}

void Emitter::SetIsEnabled(bool newIsEnabled, bool suppressUpdateColor) {
    isEnabled = newIsEnabled;
    if (!suppressUpdateColor)
        UpdateColor();
}

void Emitter::UpdateColor() {
    fgSprite->color = !isEnabled ? disabledColor : IsCustom() ? customColor : standardColor;
}

void Emitter::SetEditConfig(const std::string& editConfigFlavor) {
    isEnabled = editConfigFlavor != "disabled";
    fgSprite->color = !isEnabled ? disabledColor : editConfigFlavor == "custom" ? customColor : standardColor;
}

void Emitter::SetIsShaking() {
    isShaking = true;

    // Off its place, the cover would cut into the items that it passes.
    if (const Ref<Node> mask = Find("spriteMask"))
        mask->Destroy();
}

void Emitter::SetIsExploding() {
    // Picked once, so that every step flies toward the same point.
    explodeTargetPos = PickExplodeTarget();
}

void Emitter::OnFixedStep() {
    if (isShaking)
        Shake();
    if (explodeTargetPos)
        FlyTowardExplodeTarget(*this, *explodeTargetPos);
}

void Emitter::Shake() {
    // The corner is taken from the emitter's own cell, not from where it has got to, so the
    // shaking stays around its place: cell (3, 9) aims at (2, 8), (4, 8), (2, 10) or (4, 10).
    const Vec2 corner = board->GetWorldXYFromCR(cell + Cell{RandomSign(), RandomSign()});
    SetPosition(MoveTowards(Position(), corner, shakeMoveSpeedFactor / GameManager::GetSpeed() * Time::fixedStep));
    SetScale(Random::Float(0.9f, 1.1f));
}

} // namespace flonk
