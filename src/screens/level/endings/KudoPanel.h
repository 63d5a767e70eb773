#pragma once

#include "kit/Panel.h"
#include "screens/level/endings/KudoSpec.h"

namespace flonk {

class Board;

// Shows a list of kudos one after another, each with its sound. It takes its full height at once, so that the
// buttons below it stay where they are.
class KudoPanel : public Panel {
public:
    KudoPanel();

    void Init(std::vector<KudoSpec> initKudoList, Ref<Board> initBoard);

private:
    void AddNextKudoButton();

    Ref<Board> board;
    std::vector<KudoSpec> kudoList;
    std::size_t sequenceIndex = 0;
};

} // namespace flonk
