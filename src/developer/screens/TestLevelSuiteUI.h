#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class GlossButton;
class TestLevelDetailUI;

// Lists the levels of the last main chapter or, while that is locked, of the last open one.
class TestLevelSuiteUI : public Widget {
public:
    TestLevelSuiteUI();
    void OnCreate() override;

private:
    void RefreshLevels();

    Ref<GlossButton> levelSourceButton;
    Ref<Widget> levelButtonContainer;
    Ref<TestLevelDetailUI> levelDetailUI;
};

} // namespace flonk
