#pragma once

#include "board/Cell.h"
#include "kit/Panel.h"

namespace flonk {

class EditBoard;
class ModeButton;
class Portal;

// One row of the warp list. A row that has no warp yet makes one: the player picks its source, and then its target.
class EditPortalUI : public Panel {
public:
    // The callback says that the board's list has changed, or that this row has given up.
    EditPortalUI(int portalIndex, Ref<Portal> portal, Ref<EditBoard> editBoard, VoidDelegate onChangeCallback);

    void OnCreate() override;

    // Gives up a warp in the making, and stills the animation.
    void CancelAction();

private:
    void PickSource();
    void PickTarget();
    void ShowGuideOrGiveUp(bool hasCandidates, const std::string& englishGuide);
    void SetPortalSourceCallback(Ref<Portal> marker);
    void SetPortalTargetCallback(Ref<Portal> marker);
    bool ValidatePortal();
    void AnimateButtonPressed();
    void PortalDeleteButtonPressed();
    void SetAnimating(bool on);

    Ref<ModeButton> animateButton;
    int portalIndex;
    Ref<Portal> portal; // none while it is being made
    Ref<EditBoard> editBoard;
    VoidDelegate onChangeCallback;
    Cell source{-1, -1}; // the ends, -1 while unset
    Cell target{-1, -1};
    bool isPicking = false;
};

} // namespace flonk
