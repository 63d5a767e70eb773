#pragma once

#include "engine/ui/Widget.h"

namespace flonk {

class EditBoard;

// The list of a level's zip paths, with a button that adds one. It is rebuilt from the board after every change.
class ConfigShiftersUI : public Widget {
public:
    ConfigShiftersUI();

    void Init(Ref<EditBoard> editBoard);
    void DeInit();

private:
    void CancelActions();
    void RefreshAll();
    void ClearShifterPathPanels();
    void AddShifterPath(bool suppressLinkToNext);
    void ShifterPathAddButtonPressed();

    Ref<Widget> editShifterPathPanelContainer;
    Ref<Widget> editShifterAddPathPanel;
    Ref<EditBoard> editBoard;
};

} // namespace flonk
