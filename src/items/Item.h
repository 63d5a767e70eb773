#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "engine/scene/Node.h"

namespace flonk {

class Animator;
class Board;
class HeldCallback;
class ItemAdornGlitter;
class MultiZapManager;
class Spot;
class SpriteRenderer;
class TouchArea;
struct ItemMove;
struct PointerEvent;

// A piece on the board. The plain coloured piece is an Item as it stands; every other kind is a subclass that adds
// its pictures in its constructor and overrides some answers and effects.
//
// `col`, `row` and `spot` name the cell that the item belongs to, while its picture may still be travelling there.
// Every operation that takes a done-callback calls it exactly once, perhaps before it returns. A locked item is only
// for show (a clone, the editor, the look-ahead): it may have no spot, and must register nothing with the board.
class Item : public Node {
public:
    explicit Item(std::string flavor);
    ~Item() override;

    // Life. The board calls Init right after making the item, and PreDestroy right before destroying it.
    void Init(std::string color, int col, int row, Ref<Spot> spot, Ref<Board> board, bool isLocked,
              const std::string& extra);
    void PreDestroy();
    virtual Ref<Item> Clone();

    // Has the board destroy this item, unless another has taken its cell meanwhile.
    void RemoveFromBoard();

    // Ends an item that no cell holds, without losing anyone who waits for it.
    void Discard();

    // True from the start of PreDestroy, whose callbacks must set nothing new going.
    bool IsGone() const { return isPreDestroyed || IsDestroyed(); }

    // What it is.
    Cell GetCell() const { return {col, row}; }
    virtual const std::string& GetColor() const { return color; }
    virtual std::string GetExtra() const { return {}; }
    virtual std::string GetHoverInfo() const;

    // What may be done with it.
    virtual bool IsCascadable() const { return true; }
    virtual bool IsDraggable() const;
    virtual bool IsMatchable() const { return IsDraggable(); }
    virtual bool IsZappable() const;
    virtual bool IsCombinable() const { return false; }
    virtual bool IsShufflable() const { return IsCascadable() && IsDraggable(); }
    virtual bool IsIndestructible() const { return false; }
    virtual bool IsDroppable() const { return false; }
    virtual bool IsMatchSuffixable() const { return false; }
    virtual bool IsCaboosable() const { return false; }
    virtual bool IsZapReplaceable() const;
    virtual bool IsAugmentable() const { return false; }
    virtual bool MatchesColor(const std::string& otherColor) const { return GetColor() == otherColor; }
    virtual bool CanMatchWithItem(Ref<Item> targetItem) const;
    virtual bool CanCombineWithItem(Ref<Item> target) const;

    // What a zap does to it.
    virtual bool ZapDestroysItem() const { return !IsIndestructible(); }
    virtual bool SuppressSpotZapOnDestroyItem() const { return false; }
    virtual bool SuppressItemZapSound() const { return false; }
    virtual bool IsZapAsyncing() const { return false; }
    virtual int GetZapScoreValue() const;
    virtual int GetCombineWithItemScoreValue(Ref<Item> target) const;

    // Effects. Each refuses a second entry while it runs, and leaves the work to its SafetyWrapped twin.
    void Zap(VoidDelegate done);
    void CombineWithItem(Ref<Item> target, VoidDelegate done);
    bool MatchSuffix(VoidDelegate done);
    void Caboose(VoidDelegate done);
    void Augment(VoidDelegate done);
    virtual void Tap() {}

    // A match listener hears of each match on one of its four neighbours.
    virtual bool IsMatchListener() const { return false; }
    virtual bool IsMatchListenerPos(const CellList& cells) const;
    virtual void MatchListenerNotify(int /*matchCol*/, int /*matchRow*/, VoidDelegate done) { done(); }

    // For the look-ahead: collect the cells that the effect would hit, and change nothing.
    virtual void SimZap(MultiZapManager& /*collector*/) {}
    virtual void SimCombineWithItem(const std::string& /*targetFlavor*/, MultiZapManager& /*collector*/) {}

    // Marks. Setting one that is set, or clearing one that is clear, is logged.
    bool IsLocked() const { return isLocked; }
    void SetIsLocked() { isLocked = true; }
    void ClearIsLocked() { isLocked = false; }
    bool IsZapCombining() const { return isZapCombining; }
    void ClearIsZapCombining() { isZapCombining = false; }
    bool IsQueuedForZap() const { return isQueuedForZap; }
    void SetIsQueuedForZap();
    void ClearIsQueuedForZap();
    bool IsQueuedForDestroy() const { return isQueuedForDestroy; }
    void SetIsQueuedForDestroy();
    bool IsQueuedForGlitter() const { return isQueuedForGlitter; }
    void SetIsQueuedForGlitter();
    void ClearIsQueuedForGlitter();

    // Animations. Starting one completes the one before, except that nothing interrupts a zap, which counts the item
    // for the goals and ends by removing it. A hidden item completes them without waiting.
    void PlayZapAnimation(VoidDelegate done = {});
    void PlaySqueezeAnimation(VoidDelegate done = {});
    void PlayShrinkAnimation(VoidDelegate done = {});
    void PlayHatchAnimation(VoidDelegate done = {});
    void PlayRogroAnimation(VoidDelegate done = {});
    void PlayWaflaAnimation(VoidDelegate done = {});
    void PlayBulgeAnimation(VoidDelegate done = {});
    void ClearNonZapAnimationEventCallbacks();
    void FinalizeZap();
    bool IsAnimating(std::string_view state) const;

    // Moves. The cell changes at once, and the item holds dibs on it until the picture has arrived.
    static constexpr float defaultSpeedFactor = 0.5f;
    static constexpr float shifterSpeedFactor = 0.15f;
    static float GetSingleSpotMoveTime();
    void MoveToSpot(int col, int row, Ref<Spot> spot, VoidDelegate done, bool suppressRegisterDibs = false);
    void MoveToSpot(int col, int row, Ref<Spot> spot, VoidDelegate preMoveCallback, VoidDelegate postMoveCallback,
                    bool suppressRegisterDibs);
    std::shared_ptr<ItemMove> QueueMoveToSpot(int col, int row, Ref<Spot> spot, VoidDelegate preMoveCallback,
                                              VoidDelegate postMoveCallback, bool hold);
    void MoveToSpotImmediate(int col, int row);
    void NudgeTowardSpot(int targetCol, int targetRow, VoidDelegate done);
    void UnNudgeFromSpot(VoidDelegate done);
    void FlushMoveQueue();
    void SuspendMoveQueue() { suspendMoveQueue = true; }
    void ResumeMoveQueue() { suspendMoveQueue = false; }
    void SetSpeedFactor(float factor) { speedFactor = factor; }
    bool IsMoving() const { return isMoving || !itemMoves.empty(); }
    bool IsHolding() const;
    bool CanSetHoldCallback() const;
    void SetHoldCallback(VoidDelegate callback);
    void MoveQueueSanityCheck() const;
    void RegisterDibsOnSpot();
    void UnregisterDibsOnSpot();
    bool IsDibsTarget() const;

    // Motions that leave the cell as it is.
    void SetIsRotating();
    void ClearIsRotating();
    void SetIsShaking() { isShaking = true; }
    void ClearIsShaking() { isShaking = false; }
    void SetIsExploding();
    void ClearIsExploding() { isExploding = false; }

    // Lifts every picture of the item from the two item layers to the two above them, and back.
    virtual void SetSpecialSortingLayer();
    virtual void ClearSpecialSortingLayer();

    // Touch.
    virtual void OnPointerDown(const PointerEvent& pointer);
    virtual void OnDrag(const PointerEvent& pointer);
    virtual void OnPointerUp(const PointerEvent& pointer);
    bool IsDragging() const { return isDragging; }

    // Ignores the rest of the present touch, release included: for the board, once it has ended the touch itself.
    void ForgetTouch();

    // Adornments: glitter, and the picture that a grill lends while it rides a shifter path.
    void SetItemAdornGlitter(Ref<ItemAdornGlitter> glitter);
    bool HasGlitter() const { return static_cast<bool>(itemAdornGlitter); }
    void SetAdornSprite(Ref<SpriteRenderer> picture);
    void ClearAdornSprite();
    Ref<SpriteRenderer> GetAdornSpriteRenderer() const { return adornSpriteRenderer; }

    // "flavor color col, row", as the log names an item.
    std::string Describe() const;

    void OnFixedStep() override;

    // For everyone to read.
    const std::string flavor;
    std::string color;
    unsigned id = 0;
    int col = 0;
    int row = 0;
    Ref<Spot> spot;
    Ref<Board> board;
    Ref<SpriteRenderer> spriteRenderer;        // the main picture, on the items layer
    Ref<SpriteRenderer> overlaySpriteRenderer; // on the item overlays layer; empty unless the kind fills it
    Ref<SpriteRenderer> tagSpriteRenderer;     // for a sticker; only plain items have one

protected:
    virtual void InitColor();
    // On a sticker party, the level's button may give a plain item a sticker to collect.
    void InitTag();
    // The item's own animation state machine, which every kind's animations play on.
    void InitAnimator();
    virtual void SubclassInit(const std::string& /*extra*/) {}
    virtual void SubclassClone(Item& /*clone*/) {}
    virtual void SubclassPreDestroy() {}
    virtual void SubclassUpdate() {}
    virtual void UpdateMovement();
    virtual void UpdateRotation();

    virtual void SafetyWrappedZap(VoidDelegate done);
    virtual void SafetyWrappedCombineWithItem(Ref<Item> target, VoidDelegate done);
    virtual bool SafetyWrappedMatchSuffix(VoidDelegate done);
    virtual void SafetyWrappedCaboose(VoidDelegate done) { done(); }
    virtual void SafetyWrappedAugment(VoidDelegate done) { done(); }

    // Adds a picture, by its path below assets/art, to the item or to one of its parts. Higher orders lie on top.
    Ref<SpriteRenderer> AddPicture(std::string name, std::string_view sprite, int order, Ref<Node> parent = nullptr);

    // The arrival callback of the move under way. Replacing one that the caller has not kept is logged.
    void SetMoveToCallback(VoidDelegate callback, bool prevWasPreserved);
    void CallAndClearMoveToCallback() { std::exchange(moveToCallback, {})(); }

    Ref<TouchArea> touchArea;
    Vec2 target; // where the picture is heading, or rests
    VoidDelegate moveToCallback;
    bool isMoving = false;
    bool isCaboosing = false;

private:
    friend class HeldCallback;

    void ChangeMark(bool& mark, bool value, std::string_view operation);
    void LogRefusal(std::string_view reason) const;
    void CopyAdornmentsTo(Item& clone) const;

    void PlayAnimation(std::string_view state, VoidDelegate done);
    void StartAnimator(std::string_view state);
    void AnimationEventCallback(std::string_view name);
    void CallZapAnimationCallbacks();

    void TakeCell(int newCol, int newRow, Ref<Spot> newSpot, bool registerDibs);
    std::shared_ptr<ItemMove> QueueMove(Vec2 position, VoidDelegate preMove, VoidDelegate postMove, bool hold);
    std::shared_ptr<ItemMove> TakeFirstMove();
    void StartMove(Vec2 position, const VoidDelegate& preMove, VoidDelegate postMove);
    void StartNextMove();
    bool AdvanceTowardTarget();
    void Arrive();
    void JumpTo(Vec2 position);
    void UpdateShaking();
    void UpdateExploding();

    bool BoardAcceptsTouch();
    void Drag(Vec2 offset);

    bool isLocked = false;
    bool isQueuedForZap = false;
    bool isQueuedForDestroy = false;
    bool isQueuedForGlitter = false;
    bool isZapCombining = false;
    bool isMatchSuffixing = false;
    bool isAugmenting = false;
    bool isPreDestroyed = false;
    std::vector<HeldCallback*> heldCallbacks;

    Ref<Animator> animator;
    VoidDelegate animationCallback; // of the one animation other than a zap that can be running
    std::vector<VoidDelegate> zapAnimationCallbacks;

    std::vector<std::shared_ptr<ItemMove>> itemMoves;
    float speedFactor = defaultSpeedFactor;
    bool suspendMoveQueue = false;
    bool dibsRegistered = false;
    bool isRotating = false;
    bool isShaking = false;
    bool isExploding = false;
    Vec2 explodeTargetPos;

    bool ignoreMouseDragUp = true;
    bool isDragging = false;
    Vec2 beginTouchPos;
    Cell beginTouchCell;
    std::string_view lastDragTarget;

    Ref<ItemAdornGlitter> itemAdornGlitter;
    Ref<SpriteRenderer> adornSpriteRenderer;
};

} // namespace flonk
