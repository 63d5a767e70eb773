#pragma once

#include <set>

#include "board/Cell.h"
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

    // Cancels a pick under way, and stills every warp.
    void CancelAllAnimation();

    // The cells that are taken, also by a warp that is only half made.
    std::set<Cell> GetSourcePortalPosMap() const;
    std::set<Cell> GetTargetPortalPosMap() const;

private:
    void RefreshAll();
    void AddPortal(Ref<Portal> portal);
    void PortalAddButtonPressed();

    Ref<Widget> editPortalPanelContainer;
    Ref<Widget> editPortalAddPanel;
    Ref<EditBoard> editBoard;
};

} // namespace flonk
