#pragma once

#include "screens/level/events/EventLevelCard.h"

namespace flonk {

// The fest's card in a level.
class FestLevelUI : public EventLevelCard {
public:
    FestLevelUI();

    void Init(Ref<Board> board, VoidDelegate callback);

private:
    Ref<Image> festImage;
    Ref<Image> festImage2;
    Ref<Label> festTitleText;
};

} // namespace flonk
