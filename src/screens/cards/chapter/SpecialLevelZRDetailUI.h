#pragma once

#include "screens/cards/chapter/ChapterEndCard.h"

namespace flonk {

class VersusMarks;

// The card at the end of a rematch chapter. It has two keys: one for winning every level at any skill, and one for
// beating the hard zapbot on any of them.
class SpecialLevelZRDetailUI : public ChapterEndCard {
public:
    SpecialLevelZRDetailUI();

    void Init(LevelDataSourceChangedCallback callback, Ref<AudioSource> audioSource);

private:
    Ref<VersusMarks> victoryMarks;
    Ref<Label> levelRahText;
    Ref<Label> zapbotRahText;
};

} // namespace flonk
