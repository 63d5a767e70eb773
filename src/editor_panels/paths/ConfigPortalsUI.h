#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class EditBoard;
class Portal;

// The list of a level's warps, with a button that adds one. It is rebuilt from the board after every change.
class ConfigPortalsUI : public Widget {
public:
    ConfigPortalsUI();

    void Init(Ref<EditBoard> editBoard);
    void DeInit();

private:
    void CancelAllAnimation();
    void RefreshAll();
    void ClearPortalPanels();
    void AddPortal(Ref<Portal> portal);
    void PortalAddButtonPressed();

    Ref<Widget> editPortalPanelContainer;
    Ref<Widget> editPortalAddPanel;
    Ref<EditBoard> editBoard;
};

} // namespace flonk
