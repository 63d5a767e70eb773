#pragma once

#include "kit/GlossButton.h"

namespace flonk {

// The button that starts a versus level against one of the three zapbots (0 is the easy one), whose figure it shows.
class ZapbotPlayButton : public GlossButton {
public:
    explicit ZapbotPlayButton(std::size_t skill);

    void SetOpen(bool isOpen);

private:
    const std::size_t skill;
};

} // namespace flonk
