#pragma once

#include "engine/ui/Canvas.h"
#include "kit/GlossButton.h"

namespace flonk {

// The base of every screen that opens over another: it shades and blocks what lies behind, and pops in a card that
// is as high as its content and scaled down if the screen is too small. Add it hidden, and show it with SetActive.
class Modal : public Canvas {
public:
    static constexpr int defaultOrder = 100;

    // Of two open modals of one order, the one added later lies on top.
    explicit Modal(float cardWidth, int order = defaultOrder);

    // Heads the card with a title, which code may fill later instead.
    Ref<Label> AddTitle(const std::string& english = {});

    // Puts a close button on the card's corner.
    Ref<GlossButton> AddCloseButton(Listener<> onClick, const std::string& name = "closeButton");

    void Render(Painter& painter) override;

protected:
    // The column that takes the content: build on Ui(card).
    Ref<Widget> card;
};

} // namespace flonk
