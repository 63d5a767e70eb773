#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class GlossButton;
class TestLevelDetailUI;

// Lists the levels of the last main chapter, locked or not, and makes it the game's current chapter.
class TestLevelSuiteUI : public Widget {
public:
    TestLevelSuiteUI();
    void OnCreate() override;

private:
    static constexpr unsigned browsedChapter = 70;

    void RefreshLevels();

    Ref<GlossButton> levelSourceButton;
    Ref<Widget> levelButtonContainer;
    Ref<TestLevelDetailUI> levelDetailUI;
};

} // namespace flonk
