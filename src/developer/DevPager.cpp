/*
 * Flips a card between two pages, with the title label's text as the only record of which one is
 * up.
 */
#include "developer/DevPager.h"

#include "kit/Ui.h"

namespace flonk {

DevPager::DevPager() : Modal(980) {
    AddCloseButton({this, [this] { SetActive(false); }});
    const auto head = Ui(card).Row().Hug();
    head.IconButton("panelDecButton", "left", palette::navy, 56).OnClick({this, &DevPager::UpdatePanel});
    panelTitleText = head.Title("panelTitleText").Width(480);
    head.IconButton("panelIncButton", "right", palette::navy, 56).OnClick({this, &DevPager::UpdatePanel});
}

void DevPager::UpdatePanel() {
    // The titles must differ: with equal ones this would pick page 1 every time.
    const int next = panelTitleText->Text() == pages[0].title ? 1 : 0;
    panelTitleText->SetText(pages[next].title);
    pages[1 - next].panel->SetActive(false);
    pages[next].panel->SetActive(true);
}

} // namespace flonk
