#pragma once

#include <map>
#include <memory>

#include "board/Cell.h"
#include "board/EmitInjector.h"
#include "board/PressTracker.h"
#include "engine/base/Color.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"
#include "hub/levels/LevelSpecs.h"

namespace flonk {

class SpriteRenderer;
class TouchArea;

// A source of new items. A drop emitter stands one cell above the spot that it feeds; a spawn emitter is unseen, and
// replaces the plain item of its own spot once a move. Both give a special item when one of their records is due.
class Emitter : public Node {
public:
    static constexpr Color standardColor{0, 0.63f, 0.5f};
    static constexpr Color customColor{0.83f, 0.22f, 0.61f};
    static Color GetStandardColor() { return standardColor; }
    static Color GetCustomColor() { return customColor; }

    // The editor's limits for the records of special items.
    static constexpr unsigned defaultEmitRate = 10;
    static constexpr unsigned minValidEmitRate = 1;
    static constexpr unsigned maxValidEmitRate = 100;
    static constexpr unsigned maxValidTotal = 100;
    static constexpr unsigned maxValidOnBoard = 20;
    static constexpr unsigned maxValidEmitInterval = 20;

    Emitter();

    // The cell is the emitter's own, one row above its spot.
    void Init(int col, int row, Ref<Board> board, const EmitterSpec& spec);
    void SetEmitInjector(std::shared_ptr<EmitInjector> injector) { emitInjector = std::move(injector); }

    // Chooses the next item, for a drop the one that lands there; none when there is nothing to give.
    std::optional<EmitResult> Emit(std::optional<Cell> landing = std::nullopt);

    int GetCol() const { return cell.col; }
    int GetRow() const { return cell.row; }
    const std::string& GetFlavor() const { return flavor; }
    const std::string& GetColor() const { return color; }
    const std::vector<std::string>& GetItemColorList() const { return itemColors; }
    const std::vector<EmitItemSpec>& GetEmitItemSpecList() const { return emitItemSpecList; }
    bool IsSpawner() const { return flavor == "spawn"; }
    bool IsCustom() const { return !color.empty() || !emitItemSpecList.empty(); }

    // For the editor, whose configurations are "standard", "custom" and "disabled".
    bool GetIsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool newIsEnabled, bool suppressUpdateColor = false);
    void UpdateColor();
    void SetEditConfig(const std::string& editConfigFlavor);

    // The board's break-up before a minigame.
    void SetIsShaking();
    void ClearIsShaking() { isShaking = false; }
    void SetIsExploding();
    void ClearIsExploding() { explodeTargetPos.reset(); }

    void OnStart() override;
    void OnFixedStep() override;

    ListenerList<Ref<Emitter>> onPressListeners;
    ListenerList<Ref<Emitter>> onLongPressListeners;

private:
    void InitItemColors();
    void ListenToPointer();
    std::optional<EmitResult> EmitSpecialItem();
    std::vector<std::string> QuietColorsAt(Cell landing) const;
    bool IsDue(const EmitItemSpec& spec);
    void Shake();

    Ref<Node> drawing;
    Ref<SpriteRenderer> fgSprite;
    Ref<TouchArea> touchArea;

    Ref<Board> board;
    Cell cell;
    std::string flavor;
    std::string color; // the colour filter: names joined with "."
    std::vector<std::string> itemColors;
    std::vector<EmitItemSpec> emitItemSpecList;
    std::shared_ptr<EmitInjector> emitInjector;

    // The emitter's clock counts emissions or, for a spawn emitter, moves. The map holds each record's last turn.
    unsigned emitCount = 0;
    std::map<std::string, unsigned> emitIntervalMap;

    bool isEnabled = true;
    bool isShaking = false;
    std::optional<Vec2> explodeTargetPos;
    PressTracker press;
};

} // namespace flonk
