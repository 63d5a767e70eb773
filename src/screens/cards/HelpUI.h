#pragma once

#include "hub/unlocks/TipPanelManager.h"
#include "kit/Modal.h"

namespace flonk {

class ScrollView;

// The tips browser: a strip of tips to swipe or step through. It runs on real time, since a paused level opens it too.
class HelpUI : public Modal {
public:
    HelpUI();

    // With the toggle, it starts on the tips for the level being played and can switch to all of them.
    void Init(bool enableToggle);

    void PanelIncButtonPressed() { Step(1); }
    void PanelDecButtonPressed() { Step(-1); }
    void ToggleButtonPressed();
    void DoneButtonPressed();

    void OnFrame() override;

private:
    static constexpr float activeTipIndexUpdateDeltaTime = 0.5f;

    void ChooseTips();
    const TipPanelManager::TemplateList& ShownTemplates() const;
    void CreateTipPanels();
    int TipInView() const;
    void Step(int direction);
    void ShowReadout();

    Ref<ScrollView> tipPanelScrollRect;
    Ref<Widget> tipPanelContainer;
    Ref<Label> tipTitleText;
    Ref<Label> tipDetailText;
    Ref<Widget> togglePanel;
    Ref<Label> altTipTitleText;
    Ref<GlossButton> toggleT4AButton;

    bool enableToggle = false;
    bool showLevelTips = false;
    TipPanelManager::TemplateList allTipPanelTemplates;
    TipPanelManager::TemplateList levelTipPanelTemplates;
    bool tipPanelsCreated = false;
    double activeTipIndexUpdateTime = 0;
    int activeTipIndex = 0;
    double startTime = 0;
    unsigned tipsViewed = 0;
};

} // namespace flonk
