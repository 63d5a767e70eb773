#pragma once

#include <array>

#include "kit/Modal.h"

namespace flonk {

// A developer card with two pages. It turns to the other one at every showing, and at either arrow.
class DevPager : public Modal {
public:
    void OnShown() override { UpdatePanel(); }

protected:
    DevPager();

    // The subclass adds its two pages to the card, hidden, and names them in the order of their first showing.
    struct Page {
        std::string title;
        Ref<Widget> panel;
    };
    std::array<Page, 2> pages;

    virtual void UpdatePanel();

private:
    Ref<Label> panelTitleText;
};

} // namespace flonk
