#pragma once

#include "engine/ui/Image.h"

namespace flonk {

// The zapbot, thinking: it peeks over a corner of its parent for as long as it is the zapbot's turn.
class ZapbotPanelUI : public Widget {
public:
    ZapbotPanelUI();

    void UpdateZapbotTurnIndicator(bool isZapbotTurn, Color zapbotActiveColor);

    void OnFrame() override;

private:
    Ref<Image> versusZapbotImage;
    Ref<Widget> versusZapbotDotPanel;
};

} // namespace flonk
