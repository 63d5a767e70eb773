#pragma once

#include <optional>

#include "board/Cell.h"
#include "board/PressTracker.h"
#include "board/SpotExtraSpec.h"
#include "engine/base/Color.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"

namespace flonk {

class Board;
class Emitter;
class Item;
class Portal;
class SpotGrill;
class SpriteRenderer;
struct PointerEvent;

// One cell of the board. It knows its kind, its item and what feeds it, and carries the marks by which the board
// keeps moves, zaps and spawns apart. Its item changes when the board decides a move, ahead of the animation.
// The kinds are "" (plain), "blocker", "passthru", the three grills, and the editor's "emitter" and "spawn".
class Spot : public Node {
public:
    static constexpr Color restColor = Color::Gray(0.5f);
    static constexpr unsigned defaultGrillStageCount = 5;
    static constexpr unsigned minValidGrillStageCount = 1;
    static constexpr unsigned maxValidGrillStageCount = 9;
    static constexpr int grillZapScoreValue = 1000;

    Spot();
    void Init(int col, int row, Ref<Board> board, const std::string& flavor, const std::string& extra);

    // A grill keeps the given identity, or takes a new one for 0.
    void SetFlavor(const std::string& newFlavor, const std::string& extra, unsigned newGrillId = 0);
    static SpotExtraSpec ParseExtraSpec(const std::string& extra);
    void UpdateExtra(const SpotExtraSpec& extraSpec);
    std::string GetExtra() const;

    // The editor's look. The last text is "standard" or "custom" on a cell with an emitter, and otherwise empty.
    void SetEditConfig(const std::string& spotFlavor, const std::string& spotExtra,
                       const std::string& emitterConfigFlavor);

    int GetCol() const { return cell.col; }
    int GetRow() const { return cell.row; }
    Cell GetCell() const { return cell; }
    const Ref<Board>& GetBoard() const { return board; }
    unsigned GetId() const { return id; }
    const std::string& GetFlavor() const { return flavor; }

    bool IsBlocker() const { return kind == Kind::Blocker; }
    bool IsPassthru() const { return kind == Kind::Passthru; }
    bool IsHole() const { return !CanHaveItem() || kind == Kind::EmitterMark; }
    bool CanHaveItem() const { return !IsBlocker() && !IsPassthru(); }
    bool NeedsItem() const { return CanHaveItem() && !item; }

    // The item. Others write it through Board::SyncSpotItem, which keeps the master board in step.
    Ref<Item> GetItem() const { return item; }
    bool HasItem() const { return bool(item); }
    void SetItem(Ref<Item> newItem) { item = std::move(newItem); }
    void ClearItem(unsigned requiredItemId = 0);

    // What feeds the spot and what drains it.
    Ref<Emitter> GetEmitter() const { return emitter; }
    Ref<Emitter> GetSpawnEmitter() const { return spawnEmitter; }
    Ref<Portal> GetSourcePortal() const { return sourcePortal; }
    Ref<Portal> GetTargetPortal() const { return targetPortal; }
    bool HasEmitter() const { return bool(emitter); }
    bool HasSpawnEmitter() const { return bool(spawnEmitter); }
    bool HasSourcePortal() const { return bool(sourcePortal); }
    bool HasTargetPortal() const { return bool(targetPortal); }
    void SetEmitter(Ref<Emitter> newEmitter) { emitter = std::move(newEmitter); }
    void SetSpawnEmitter(Ref<Emitter> newSpawnEmitter);
    void SetSourcePortal(Ref<Portal> portal) { sourcePortal = std::move(portal); }
    void SetTargetPortal(Ref<Portal> portal) { targetPortal = std::move(portal); }

    // Grills. Any grill with a stage left stops drags; a closed one also holds its item and takes its zaps.
    bool IsGrill() const { return kind == Kind::Grill; }
    bool SuppressItemDrag() const { return IsGrill() && GetGrillRemStages() > 0; }
    bool SuppressItemCascade() const { return IsGrill() && IsGrillClosed(); }
    bool SuppressItemZap() const { return SuppressItemCascade(); }
    unsigned GetGrillId() const;
    int GetGrillStage() const;
    int GetGrillMaxStage() const { return maxValidGrillStageCount - 1; }
    int GetGrillRemStages() const; // -1 without a grill
    std::string GetGrillToggleInitCascade() const;
    int GetOnItemZapScoreValue() const { return SuppressItemDrag() ? grillZapScoreValue : 0; }
    void OnItemZap(VoidDelegate doneCallback);
    bool IsCaboosable() const;
    void Caboose(VoidDelegate doneCallback);

    // Lets the grill's picture ride along with an item on a shifter path.
    void LendItemAdornSprite(Ref<Item> rider);

    // Busy: a move between two cells runs through this one.
    bool IsBusy() const { return isBusy; }
    void SetIsBusy();
    void ClearIsBusy();

    // Pre-zapping: pellets or animations are at work on this cell. The holds are counted.
    bool IsPreZapping() const { return preZapCount > 0; }
    void SetIsPreZapping() { ++preZapCount; }
    void ClearIsPreZapping();

    // The marks of spot-zap levels. A spot carries the player's or the zapbot's, never both.
    bool IsZapped() const { return isZapped; }
    bool IsOppZapped() const { return isOppZapped; }
    void SetIsZapped();
    void SetIsOppZapped();

    bool IsSpawning() const { return isSpawning; }
    void SetIsSpawning();
    void ClearIsSpawning();

    // Pulses the background at the speed "fast", "slow" or "normal". The rest colour, or the speed "none", stops it.
    void SetBGColor(Color newColor, std::string_view animSpeed);
    bool IsPulsing() const { return bgColor != restColor; }

    // The board's break-up before a minigame.
    void SetIsShaking();
    void ClearIsShaking() { isShaking = false; }
    void SetIsExploding();
    void ClearIsExploding() { explodeTargetPos.reset(); }

    // A locked item hands its pointer events on to these.
    void OnPointerDown(const PointerEvent& pointer);
    void OnDrag(const PointerEvent& pointer);
    void OnPointerUp(const PointerEvent& pointer);

    void OnFixedStep() override;

    ListenerList<Ref<Spot>> onStartPressListeners;
    ListenerList<Ref<Spot>> onEndPressListeners;
    ListenerList<Ref<Spot>> onPressListeners; // taps
    ListenerList<Ref<Spot>> onLongPressListeners;
    ListenerList<Ref<Spot>> onDragListeners;

private:
    enum class Kind { Plain, Blocker, Passthru, EmitterMark, Grill };

    void SetKind(const std::string& newFlavor);
    bool IsGrillClosed() const;
    void ShowSpawnMarker(bool shown, bool isCustom);
    void ShowZappedMark(std::string_view spriteName, Color tint);
    void UpdatePulse();

    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> overlaySpriteRenderer;
    Ref<SpriteRenderer> animSpriteRenderer;
    Ref<SpriteRenderer> spawnSpriteRenderer;
    Ref<SpotGrill> grill; // made when the spot first becomes a grill

    Cell cell;
    Ref<Board> board;
    unsigned id = 0;
    std::string flavor;
    Kind kind = Kind::Plain;
    Ref<Item> item;
    Ref<Emitter> emitter;
    Ref<Emitter> spawnEmitter;
    Ref<Portal> sourcePortal;
    Ref<Portal> targetPortal;

    bool isBusy = false;
    unsigned preZapCount = 0;
    bool isZapped = false;
    bool isOppZapped = false;
    bool isSpawning = false;
    bool isShaking = false;
    std::optional<Vec2> explodeTargetPos;
    Color bgColor = restColor;
    float pulseRate = 0;
    PressTracker press;
};

} // namespace flonk
