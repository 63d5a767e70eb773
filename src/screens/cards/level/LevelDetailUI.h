#pragma once

#include "screens/cards/level/LevelCard.h"

namespace flonk {

// The card of an open level of the main challenge, which also tells whether the level holds a chapter key.
class LevelDetailUI : public LevelCard {
public:
    LevelDetailUI();

    void Init(unsigned levelNumber, const LevelCompletionSpec& record, LevelActionButtonDelegate callback);

private:
    void ShowChapterKey();

    Ref<Widget> chapterKeyPanel;
    Ref<Image> chapterKeyImage;
};

} // namespace flonk
