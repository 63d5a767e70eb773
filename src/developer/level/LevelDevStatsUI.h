#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class GlossButton;
class Label;
struct WebBotLevelTryData;

// The server's totals of the test bots' runs of the level. The local view loads nothing.
class LevelDevStatsUI : public Widget {
public:
    LevelDevStatsUI();
    void OnShown() override { ChooseView(true); }

private:
    void ChooseView(bool web);
    void UpdateStatsButtons();
    void UpdateStatsDisp();
    void UpdateStatsDisp4Realz(const WebBotLevelTryData& reply);

    Ref<GlossButton> webStatsButton;
    Ref<GlossButton> localStatsButton;
    Ref<Label> overallStatsText;
    Ref<Label> statListText;
    bool useWebStats = true;
};

} // namespace flonk
