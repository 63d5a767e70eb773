/*
 * Draws one tile of a shifter path, works out the cells where a path wraps and plays the tile's
 * animation. The shape table turns a flavour into the directions of entry and exit, and the
 * virtual cells and their masks follow from these. StartAnim and ToggleLoopAnim both go through
 * BeginAnim, OnFixedStep shows the frames, and EndAnim restores picture and colour and calls the
 * waiting callback. A nonzero nextAnimFrameTime is what marks a tile as animating.
 */
#include "board/Shifter.h"

#include "board/Board.h"
#include "board/BoardEffects.h"
#include "board/ShifterAnim.h"
#include "board/Spot.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "hub/levels/LevelSpecs.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr Color restingColor = Color::Hex(0x6fb7e8);
constexpr Color jammedColor{1, 0.16f, 0};
constexpr int jammedFrameMax = 2;

struct Shape {
    std::string_view flavor;
    std::string_view enters;
    std::string_view leaves;
};

// An empty direction means that the item appears or vanishes on the tile. "outIn" has neither
// direction, so only its flavour text tells it from an unknown one.
constexpr Shape shapes[] = {
    {"left", "left", "left"},   {"right", "right", "right"},    {"up", "up", "up"},
    {"down", "down", "down"},   {"leftUp", "left", "up"},       {"leftDown", "left", "down"},
    {"rightUp", "right", "up"}, {"rightDown", "right", "down"}, {"upLeft", "up", "left"},
    {"upRight", "up", "right"}, {"downLeft", "down", "left"},   {"downRight", "down", "right"},
    {"inLeft", "", "left"},     {"inRight", "", "right"},       {"inUp", "", "up"},
    {"inDown", "", "down"},     {"leftOut", "left", ""},        {"rightOut", "right", ""},
    {"upOut", "up", ""},        {"downOut", "down", ""},        {"outIn", "", ""},
};

// An unknown flavour has an empty shape.
Shape FindShape(const std::string& flavor) {
    const auto found = std::ranges::find(shapes, flavor, &Shape::flavor);
    return found != std::end(shapes) ? *found : Shape{};
}

} // namespace

std::string Shifter::GetFlavorSourceDir(const std::string& flavor) {
    return std::string(FindShape(flavor).enters);
}

std::string Shifter::GetFlavorTargetDir(const std::string& flavor) {
    return std::string(FindShape(flavor).leaves);
}

std::string Shifter::GetOppDir(const std::string& dir) {
    return dir == "left" ? "right" : dir == "right" ? "left" : dir == "up" ? "down" : dir == "down" ? "up" : "";
}

// Rows grow upwards: "left" gives {-1, 0}, "up" gives {0, 1}, and the empty text or an unknown
// word gives {0, 0}.
Cell Shifter::GetDirStep(const std::string& dir) {
    return {(dir == "right") - (dir == "left"), (dir == "up") - (dir == "down")};
}

// Steps back against the direction of entry: "leftUp" at {3, 5} is entered moving left, so from
// {4, 5}; its virtual target is {3, 6}.
Cell Shifter::CalcVirtualSourcePos(Cell basePos, const std::string& flavor) {
    return basePos - GetDirStep(GetFlavorSourceDir(flavor));
}

Cell Shifter::CalcVirtualTargetPos(Cell basePos, const std::string& flavor) {
    return basePos + GetDirStep(GetFlavorTargetDir(flavor));
}

Shifter::Shifter() : baseColor(restingColor) {
    spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite(), layers::shifters);
    spriteRenderer->color = baseColor;
}

void Shifter::Init(const ShifterSpec& spec, const ShifterSpec& nextSpec, Ref<Board> owner,
                   bool suppressVirtualTargetInit) {
    board = std::move(owner);
    source = {spec.sourceCol, spec.sourceRow};
    target = {spec.targetCol, spec.targetRow};
    flavor = spec.flavor;
    extra = spec.extra;
    shifterAnim = Board::GetShifterAnim(flavor);
    SetSprite();
    if (suppressVirtualTargetInit)
        return;

    if (!HasOutTarget()) {
        virtualTarget = CalcVirtualTargetPos(source, flavor);
        // Within a path the exit leads straight to the next tile, so both cells agree and no mask
        // is needed. They differ where the line jumps back to its start.
        if (virtualTarget != target)
            virtualTargetMask = AddMask("shiftervirtualtargetmask", virtualTarget);
    }
    // Taken from the next record, not from this one: it is the cell from which an item would enter
    // the next tile. If that tile is "right" at {0, 4}, the cell is {-1, 4}, off the board, and
    // gets a mask.
    virtualSource = CalcVirtualSourcePos({nextSpec.sourceCol, nextSpec.sourceRow}, nextSpec.flavor);
    const Ref<Spot> entrySpot = board->GetSpot(virtualSource);
    if (!entrySpot || entrySpot->IsHole())
        virtualSourceMask = AddMask("shiftervirtualsourcemask", virtualSource);
}

Ref<Node> Shifter::AddMask(std::string maskName, Cell cell) {
    const Ref<Node> mask = AddItemMask(*this, std::move(maskName));
    // The difference of the two world positions is the mask's offset from this tile's own cell.
    mask->SetPosition(board->GetWorldXYFromCR(cell) - board->GetWorldXYFromCR(source));
    mask->SetActive(false);
    return mask;
}

void Shifter::SetMaskActive(bool active) {
    for (const Ref<Node>& mask : {virtualSourceMask, virtualTargetMask})
        if (mask)
            mask->SetActive(active);
}

void Shifter::SetSprite() {
    if (overrideSprite)
        spriteRenderer->sprite = overrideSprite;
    else if (FindShape(flavor).flavor.empty())
        Log("Shifter.SetSprite doesn't support flavor {}", flavor);
    else
        spriteRenderer->sprite = Sprite("board/shifters/" + flavor);
}

// During an animation the new sprite is only stored; EndAnim shows it through SetSprite.
// SetBaseColor waits in the same way.
void Shifter::SetOverrideSprite(Sprite sprite) {
    overrideSprite = sprite;
    if (!IsAnimating())
        SetSprite();
}

void Shifter::SetBaseColor(Color color) {
    baseColor = color;
    if (!IsAnimating())
        spriteRenderer->color = color;
}

void Shifter::ToggleHightlightColor() {
    spriteRenderer->color = spriteRenderer->color == baseColor ? animColor : baseColor;
}

void Shifter::StartAnim(bool newIsJammed, VoidDelegate doneCallback) {
    isJammed = newIsJammed;
    if (animDoneCallback) {
        Log("Shifter.StartAnim called with animDoneCallback when already set, force-calling orig before overwriting");
        // The exchange empties the member before the call, so the old callback runs once.
        std::exchange(animDoneCallback, {})();
    }
    animDoneCallback = std::move(doneCallback);
    BeginAnim(isJammed ? jammedColor : animColor);
}

// A looping animation does not end by itself, so a callback given to StartAnim waits until the
// loop is switched off.
void Shifter::ToggleLoopAnim(bool newLoopAnim) {
    loopAnim = newLoopAnim;
    if (loopAnim)
        BeginAnim(animColor);
    else
        EndAnim();
}

void Shifter::BeginAnim(Color color) {
    // Without frames the animation ends at once, so the callback runs before StartAnim returns and
    // its caller is not left waiting.
    if (!shifterAnim || shifterAnim->shifterAnimSprites.empty()) {
        EndAnim();
        return;
    }
    animFrameIndex = 0;
    nextAnimFrameTime = Time::Now();
    spriteRenderer->color = color;
}

void Shifter::EndAnim() {
    nextAnimFrameTime = 0;
    SetSprite();
    spriteRenderer->color = baseColor;
    // Last, when the tile no longer counts as animating, so the callback finds it at rest and may
    // start another animation.
    std::exchange(animDoneCallback, {})();
}

void Shifter::OnFixedStep() {
    if (!IsAnimating() || !Time::IsReached(nextAnimFrameTime) || !shifterAnim)
        return;
    const std::vector<Sprite>& frames = shifterAnim->shifterAnimSprites;
    const int frameCount = static_cast<int>(frames.size());
    // Checked only when the next frame is due, so the last frame also gets its full time.
    if (!loopAnim && animFrameIndex >= frameCount) {
        EndAnim();
        return;
    }
    // A jammed tile flickers between its first two frames but takes as long as a normal pass: with
    // four frames it shows 0, 1, 0, 1.
    const int cycle = isJammed && !loopAnim ? std::min(jammedFrameMax, frameCount) : frameCount;
    spriteRenderer->sprite = frames[animFrameIndex++ % cycle];
    // Added to the planned time, not to the present one, so late steps do not stretch the pass.
    nextAnimFrameTime += Item::GetSingleSpotMoveTime() / frameCount;
}

} // namespace flonk
