#pragma once

#include <optional>

#include "kit/Panel.h"

namespace flonk {

class EditBoard;
class ModeButton;
class Shifter;
class Toggle;
struct ShifterPath;

// One row of the zip path list. A row beyond the end of the board's list makes a new path out of the player's drag.
class EditShifterPathUI : public Panel {
public:
    // The callback says that the board's list has changed, or that this row has given up.
    EditShifterPathUI(int shifterPathIndex, Ref<EditBoard> editBoard, bool suppressLinkToNext,
                      VoidDelegate onChangeCallback);

    void OnCreate() override;

    // Gives up a path in the making, and stills the animation.
    void CancelAction();

private:
    using Tiles = std::vector<Ref<Shifter>>;

    void RecordPath();
    void EndRecordShifterPath(const std::optional<Tiles>& recorded);
    const char* FindFault(const ShifterPath& path) const;
    void AnimatePathButtonPressed();
    void ShifterPathDeleteButtonPressed();
    void OnToggleLinkToNext(bool newValue);
    void SetAnimating(bool on);

    Ref<ModeButton> animatePathButton;
    Ref<Toggle> linkToNextToggle;
    int shifterPathIndex;
    Tiles tiles; // none while the path is being made
    Ref<EditBoard> editBoard;
    VoidDelegate onChangeCallback;
    bool isChangingPath = false;
};

} // namespace flonk
