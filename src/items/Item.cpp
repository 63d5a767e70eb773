/*
 * Carries the behaviour that board pieces share: their pictures and touch area, their place in a
 * cell, cloning, zaps and combinations, and their removal. Init binds a new item to its colour,
 * cell and board, OnFixedStep drives it, and PreDestroy winds up its pending work before it goes.
 * Actions such as Zap and Caboose guard themselves with a mark, then hand over to a SafetyWrapped
 * step. A refused action still calls its done callback, so a chain waiting on it can go on. The
 * same marks decide whether a piece may be dragged, zapped or replaced.
 */
#include "items/Item.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TouchArea.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/HeldCallback.h"
#include "items/shared/ItemAdornGlitter.h"

namespace flonk {
namespace {

constexpr int touchOrder = 10; // above the spots

// Among the overlays, and above those of any kind.
constexpr int tagOrder = 110;
constexpr int adornOrder = 120;

} // namespace

Item::Item(std::string flavor) : flavor(std::move(flavor)) {
    spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite(), layers::items);
    overlaySpriteRenderer = Add<SpriteRenderer>("overlaySpriteRenderer", Sprite(), layers::itemOverlays);
    // The parameter has been moved from and hides the member, hence this->. Other flavours get no
    // tag renderer, so code that uses it must test for null.
    if (this->flavor == "symbol")
        tagSpriteRenderer = Add<SpriteRenderer>("tagSpriteRenderer", Sprite(), layers::itemOverlays, tagOrder);

    touchArea = Add<TouchArea>("touchArea", Vec2(1, 1), touchOrder);
    touchArea->pressed.Add({this, &Item::OnPointerDown});
    touchArea->dragged.Add({this, &Item::OnDrag});
    touchArea->released.Add({this, &Item::OnPointerUp});
}

Item::~Item() = default;

Ref<SpriteRenderer> Item::AddPicture(std::string name, std::string_view sprite, int order, Ref<Node> parent) {
    return (parent ? *parent : *this).Add<SpriteRenderer>(std::move(name), Sprite(sprite), layers::items, order);
}

// The fields are set before the hooks run, because InitColor, InitTag and SubclassInit may read
// them. SubclassInit comes last and finds the colour, tag and animator already prepared.
void Item::Init(std::string color, int col, int row, Ref<Spot> spot, Ref<Board> board, bool isLocked,
                const std::string& extra) {
    this->color = std::move(color);
    this->col = col;
    this->row = row;
    this->spot = std::move(spot);
    this->board = board;
    this->isLocked = isLocked;
    id = board->GetNextId();
    target = board->GetWorldXYFromCR(col, row);

    InitColor();
    InitTag();
    InitAnimator();
    SubclassInit(extra);
}

void Item::InitTag() {
    if (!board->IsEditModeActive())
        board->InitItemTag(*this);
}

void Item::InitColor() {
    if (color.empty())
        return;
    // The theme's own sprite for the colour is preferred. Without one, the picture keeps its
    // sprite and is tinted instead.
    if (const Sprite sprite = GameManager::GetItemThemeManager().GetActiveThemeItemColorSprite(color))
        spriteRenderer->sprite = sprite;
    else
        spriteRenderer->color = ItemThemeManager::GetColorClassFromString(color);
}

// Builds a second item of the same flavour in the same cell data, or returns null if no template
// is found, so callers must test the result. The copy goes through Init and so takes an id of its
// own.
Ref<Item> Item::Clone() {
    std::string noColor;
    const ObjectTemplate* itemTemplate = board->GetItemTemplate(flavor, noColor);
    if (!itemTemplate)
        itemTemplate = Templates::Find(flavor); // a kind that belongs to no theme
    if (!itemTemplate) {
        Log("error: Item.Clone no prefab for item flavor {}", flavor);
        return nullptr;
    }

    const Ref<Item> clone = itemTemplate->Create<Item>(*board);
    clone->SetName(Name());
    clone->JumpTo(Position());
    // The copy starts locked, which keeps it from being dragged or zapped. Adornments are copied
    // after this call, so that the original's tag replaces any that Init gave.
    clone->Init(color, col, row, spot, board, true, GetExtra());
    CopyAdornmentsTo(*clone);
    SubclassClone(*clone);
    return clone;
}

void Item::CopyAdornmentsTo(Item& clone) const {
    if (tagSpriteRenderer && tagSpriteRenderer->sprite && clone.tagSpriteRenderer) {
        SpriteRenderer& tag = *clone.tagSpriteRenderer;
        tag.sprite = tagSpriteRenderer->sprite;
        tag.size = tagSpriteRenderer->size;
        tag.flipX = tagSpriteRenderer->flipX;
        tag.SetPosition(tagSpriteRenderer->Position());
        tag.SetRotation(tagSpriteRenderer->Rotation());
        tag.SetScale(tagSpriteRenderer->Scale());
    }
    // The glitter is cloned as well, so that the two items do not share one node.
    if (itemAdornGlitter)
        clone.SetItemAdornGlitter(itemAdornGlitter->Clone(*board, col, row));
}

void Item::PreDestroy() {
    // The mark is set before any work, so a callback that leads back here returns at once and the
    // cleanup runs a single time.
    if (std::exchange(isPreDestroyed, true))
        return;
    FlushMoveQueue();
    ClearNonZapAnimationEventCallbacks();
    CallZapAnimationCallbacks();
    SubclassPreDestroy();
    for (HeldCallback* held : heldCallbacks)
        held->Release();
}

void Item::RemoveFromBoard() {
    // The cell may hold another item by now, and destroying by position alone would then remove
    // the wrong one.
    if (board->GetSpotItem(col, row) == this)
        board->DestroySpotItem(col, row);
}

void Item::Discard() {
    PreDestroy();
    Destroy();
}

void Item::OnFixedStep() {
    if (GameManager::IsGamePaused())
        return;
    // The speed is set again on each step while the animation plays, so a change of game speed
    // takes effect partway through.
    if (animator && animator->IsPlaying())
        animator->SetSpeed(GameManager::GetSpeed());
    UpdateMovement();
    UpdateRotation();
    if (isShaking)
        UpdateShaking();
    if (isExploding)
        UpdateExploding();

    // An arrival may have been the end of the item.
    if (!IsDestroyed())
        SubclassUpdate();
}

bool Item::IsDraggable() const {
    return !isLocked && !isZapCombining && !isQueuedForZap && !isQueuedForDestroy && !IsMoving() && spot &&
           !spot->IsPreZapping();
}

bool Item::IsZappable() const {
    return IsActive() && !isLocked && !isZapCombining && !IsMoving();
}

bool Item::IsZapReplaceable() const {
    return flavor == "symbol" && IsZappable() && !isQueuedForZap && !isQueuedForDestroy && !IsDibsTarget();
}

// The target judges the colour, while this item answers for being matchable. The target's own
// IsMatchable is not asked here.
bool Item::CanMatchWithItem(Ref<Item> targetItem) const {
    return targetItem && targetItem->MatchesColor(color) && IsMatchable();
}

bool Item::CanCombineWithItem(Ref<Item>) const {
    return false;
}

bool Item::IsMatchListenerPos(const CellList& cells) const {
    return IsMatchListener() && MultiZapManager::TestAllSidesPosList(col, row, cells, *board);
}

int Item::GetZapScoreValue() const {
    return ItemThemeManager::GetItemZapCombineScoreValue(flavor);
}

int Item::GetCombineWithItemScoreValue(Ref<Item> target) const {
    return ItemThemeManager::GetItemZapCombineScoreValue(flavor, target.IsReadable() ? target->flavor : "");
}

void Item::Zap(VoidDelegate done) {
    // Exchanging the mark tests and sets it in one step, so a second zap during the first is
    // refused and logged.
    if (std::exchange(isZapCombining, true)) {
        LogRefusal("Zap already zapcombining");
        return done();
    }
    // The answer is taken once and captured, so that the start and the end of the zap agree on
    // whether the item survives.
    const bool destroys = ZapDestroysItem();
    isQueuedForDestroy |= destroys;
    SafetyWrappedZap(Held([this, destroys, done = std::move(done)] {
        // A surviving item stays marked while done runs, so IsZappable is still false inside that
        // callback. One that is to be destroyed keeps its marks.
        done();
        if (!destroys)
            isZapCombining = isQueuedForZap = false;
    }));
}

void Item::SafetyWrappedZap(VoidDelegate done) {
    // The tag is collected before the animation starts, not when it ends.
    if (tagSpriteRenderer && tagSpriteRenderer->sprite && board)
        board->CollectItemTag(*this);
    PlayZapAnimation(std::move(done));
}

void Item::CombineWithItem(Ref<Item> target, VoidDelegate done) {
    if (std::exchange(isZapCombining, true)) {
        LogRefusal("CombineWithItem already zapcombining");
        return done();
    }
    // The partner is marked too, so a zap or combination started on it meanwhile is refused.
    target->isZapCombining = true;
    SafetyWrappedCombineWithItem(std::move(target), std::move(done));
}

void Item::SafetyWrappedCombineWithItem(Ref<Item>, VoidDelegate done) {
    done();
}

bool Item::MatchSuffix(VoidDelegate done) {
    if (std::exchange(isMatchSuffixing, true)) {
        LogRefusal("MatchSuffix already in progress for");
        done();
        return false;
    }
    // The guard clears the mark on leaving, even by an exception. The mark thus covers this call
    // alone, not work that goes on after it returns.
    const ScopeGuard clear([this](bool) { isMatchSuffixing = false; });
    return SafetyWrappedMatchSuffix(std::move(done));
}

bool Item::SafetyWrappedMatchSuffix(VoidDelegate done) {
    done();
    return false;
}

void Item::Caboose(VoidDelegate done) {
    if (std::exchange(isCaboosing, true)) {
        LogRefusal("Caboose already caboosing");
        return done();
    }
    // Its end clears the mark, but a piece that throws on the way never gets there.
    const ScopeGuard clear([this](bool isUnwinding) {
        if (isUnwinding)
            isCaboosing = false;
    });
    SafetyWrappedCaboose(Held([this, done = std::move(done)] {
        // The mark is cleared before done runs, so that done may start another caboose on this
        // item.
        isCaboosing = false;
        done();
    }));
}

void Item::Augment(VoidDelegate done) {
    // An item waiting to be destroyed is not augmented, but its caller still hears done.
    if (isQueuedForDestroy || isAugmenting) {
        LogRefusal(isQueuedForDestroy ? "Augment short circuit because queuedfordestroy"
                                      : "Augment already augmenting");
        return done();
    }
    isAugmenting = true;
    const ScopeGuard clear([this](bool) { isAugmenting = false; });
    SafetyWrappedAugment(std::move(done));
}

void Item::LogRefusal(std::string_view reason) const {
    Log("***Item.{} {}, {} {} {}", reason, col, row, flavor, color);
}

void Item::SetIsQueuedForZap() {
    ChangeMark(isQueuedForZap, true, "SetIsQueuedForZap");
}

void Item::ClearIsQueuedForZap() {
    ChangeMark(isQueuedForZap, false, "ClearIsQueuedForZap");
}

void Item::SetIsQueuedForDestroy() {
    ChangeMark(isQueuedForDestroy, true, "SetIsQueuedForDestroy");
}

void Item::SetIsQueuedForGlitter() {
    ChangeMark(isQueuedForGlitter, true, "SetIsQueuedForGlitter");
}

void Item::ClearIsQueuedForGlitter() {
    ChangeMark(isQueuedForGlitter, false, "ClearIsQueuedForGlitter");
}

void Item::ChangeMark(bool& mark, bool value, std::string_view operation) {
    // The value is stored in any case, and the log speaks up only when nothing changed: a second
    // SetIsQueuedForZap in a row reports "already set".
    if (std::exchange(mark, value) == value)
        Log("Item.{} called when already {} for item {}", operation, value ? "set" : "clear", Describe());
}

void Item::SetItemAdornGlitter(Ref<ItemAdornGlitter> glitter) {
    itemAdornGlitter = glitter;
    if (!glitter)
        return;
    glitter->SetParent(this, Keep::LocalPlace);
    glitter->SetPosition({0, 0});
    // Interpolation is skipped after the move, so that the glitter appears in place and does not
    // slide there from its old position.
    glitter->SkipInterpolation();
    glitter->SetSortingLayer(overlaySpriteRenderer->GetSortingLayer());
}

void Item::SetAdornSprite(Ref<SpriteRenderer> picture) {
    if (!picture)
        return;
    // The renderer is made on first use and then reused. ClearAdornSprite empties its sprite but
    // keeps the node for the next picture.
    if (!adornSpriteRenderer) {
        const SortingLayer layer = overlaySpriteRenderer->GetSortingLayer();
        adornSpriteRenderer = Add<SpriteRenderer>("adornSpriteRenderer", Sprite(), layer, adornOrder);
    }
    adornSpriteRenderer->sprite = picture->sprite;
    adornSpriteRenderer->color = picture->color;
}

void Item::ClearAdornSprite() {
    if (adornSpriteRenderer)
        adornSpriteRenderer->sprite = {};
}

std::string Item::Describe() const {
    return fmt::format("{} {} {}, {}", flavor, color, col, row);
}

// Appends a remark for each condition that holds. A locked red symbol at rest with id 7 and no
// other mark reads "item 7 symbol red notdraggable".
std::string Item::GetHoverInfo() const {
    const std::pair<bool, const char*> remarks[] = {
        {isZapCombining, " zapping"},      {isQueuedForZap, " qd4zap"},
        {IsZapAsyncing(), " zapasync"},    {isQueuedForDestroy, " qd4destroy"},
        {!IsDraggable(), " notdraggable"}, {isMoving, " moving"},
        {!itemMoves.empty(), " moveq"},    {spot && spot->IsPreZapping(), " spotprezapping"},
    };
    std::string info = fmt::format("item {} {} {}", id, flavor, color);
    for (const auto& [applies, remark] : remarks)
        if (applies)
            info += remark;
    return info;
}

} // namespace flonk
