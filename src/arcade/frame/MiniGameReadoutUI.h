#pragma once

#include "arcade/frame/MiniGamePrizes.h"
#include "arcade/frame/MiniGameTexts.h"
#include "engine/base/Color.h"
#include "engine/ui/Canvas.h"

namespace flonk {

class GlossButton;
class Label;
class Panel;

// A minigame's timer, and the panel that shows its help before the play and its result after.
class MiniGameReadoutUI : public Canvas {
public:
    MiniGameReadoutUI(MiniGameTexts texts, VoidDelegate leaveCallback);

    void Init();
    void ShowHelpInfo();
    void HideHelpInfo();
    void UpdateGameTimer(unsigned seconds);
    void Victory(const PrizeNames& prizeNames, bool wonThemAll);
    void Defeat();

    // The games move these out of the way of their own pieces.
    Ref<Widget> infoPanel;
    Ref<Widget> timerPanel;

private:
    void ShowInfo(const std::vector<std::string>& lines, Color ground);
    void ShowButton(const std::string& english);
    void InfoButtonPressed();

    MiniGameTexts texts;
    VoidDelegate leaveCallback;
    Ref<Panel> infoGround;
    Ref<Label> infoText;
    Ref<GlossButton> infoButton;
    Ref<Label> gameTimerText;
};

} // namespace flonk
