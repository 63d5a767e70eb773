#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class Board;
class Emitter;

// A bubble that answers a tap on an emitter with the colours and special items that it gives. It closes by itself,
// or on a second tap of the same emitter.
class EmitterInfoUI : public Widget {
public:
    // Where the bubble lies from the emitter's cell.
    enum class Side { Above, Below };

    explicit EmitterInfoUI(Side side);

    void Init(Ref<Emitter> newEmitter, Ref<Board> newBoard);
    void DeInit();
    void SetPopoverPosition();

    void OnFixedStep() override;

private:
    void ShowItems();

    Ref<Widget> innerPanel;
    Ref<Emitter> emitter;
    Ref<Board> board;
    double deInitTime = 0;
};

} // namespace flonk
