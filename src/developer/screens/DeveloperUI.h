#pragma once

#include "engine/ui/Canvas.h"

namespace flonk {

// The developer scene: a row of tabs over the test screens, each of which is made afresh when it is chosen.
class DeveloperUI : public Canvas {
public:
    DeveloperUI();

private:
    template <class Page>
    void AddTab(Ref<Widget> tabs, const std::string& name);

    Ref<Widget> pageContainer;
};

} // namespace flonk
