#pragma once

#include "board/Cell.h"
#include "board/PressTracker.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Node.h"

namespace flonk {

class Board;
class SpriteRenderer;

// One end of a portal. Items fall into the "source" end, below the source cell, and come out of the "target" end,
// above the target cell. The target end makes its partner.
class Portal : public Node {
public:
    Portal();
    void Init(int sourceCol, int sourceRow, int targetCol, int targetRow, const std::string& flavor, Ref<Board> board);

    Ref<Board> GetBoard() const { return board; }
    Cell GetSource() const { return source; }
    Cell GetTarget() const { return target; }
    int GetSourceCol() const { return source.col; }
    int GetSourceRow() const { return source.row; }
    int GetTargetCol() const { return target.col; }
    int GetTargetRow() const { return target.row; }

    // The partner of a target end; none on a source end.
    Ref<Portal> GetSourcePortal() const { return sourcePortal; }

    // Pulses at the speed "fast", "slow" or "normal".
    void StartFgLerping(std::string_view lerpSpeed);
    void StopFgLerping();
    bool IsFgLerping() const { return lerpRate > 0; }

    // A short pulse, which shows the player which ends belong together.
    void Tickle();

    void OnStart() override;
    void OnFixedStep() override;

    ListenerList<Ref<Portal>> onPressListeners;

private:
    Ref<SpriteRenderer> fgSprite;
    Ref<Board> board;
    Cell source;
    Cell target;
    Ref<Portal> sourcePortal;
    float lerpRate = 0;
    double tickleTime = 0;
    PressTracker press;
};

} // namespace flonk
